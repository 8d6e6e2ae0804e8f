#include "TForm5a.h"

#include "widgets/PictureControl.h"

#include <QLabel>

namespace {
const QString kYes = QStringLiteral("Yes");
const QString kNo = QStringLiteral("No");
} // namespace

TForm5a::TForm5a(Forms&, QWidget* parent)
    : DialogWindow(parent, tr(" Confirmation"), QSize(300, 121), QColor(237, 237, 237)) {
    AddPicture(this, QStringLiteral("TopImage"), QRect(0, 0, 140, 25), QStringLiteral("F5aTop"));
    InfoLabel = AddLabel(this, QStringLiteral("InfoLabel"), QRect(28, 36, 253, 37), QString(),
                         DialogFont(QStringLiteral("Arial"), 16, true), Qt::AlignCenter);
    QPalette palette = InfoLabel->palette();
    palette.setColor(QPalette::WindowText, Qt::blue);
    InfoLabel->setPalette(palette);

    Button1 = AddButton(QStringLiteral("Button1"), QPoint(8, 88), QStringLiteral("F5aButton1A"),
                        QStringLiteral("F5aButton1B"), [this] { Button1Click(); });
    Button2 = AddButton(QStringLiteral("Button2"), QPoint(152, 88), QStringLiteral("F5aButton2A"),
                        QStringLiteral("F5aButton2B"), [this] { Button2Click(); });
    Button1->SetAccessibleText(tr("Yes"));
    Button2->SetAccessibleText(tr("No"));
    // Enter is the question box's usual yes, Escape its no.
    SetKeyAnswers(Button1, Button2);
}

// Every show starts from "No", so only a press of Yes in this very show
// counts as a yes; closing the dialog any other way leaves it at "No".
void TForm5a::ActivateForm() {
    Answer = kNo;
}

void TForm5a::Button1Click() {
    Answer = kYes;
    close();
}

void TForm5a::Button2Click() {
    Answer = kNo;
    close();
}
