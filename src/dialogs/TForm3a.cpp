#include "TForm3a.h"

#include "widgets/PictureControl.h"

#include <QLabel>

TForm3a::TForm3a(Forms&, QWidget* parent)
    : DialogWindow(parent, tr(" Game result"), QSize(275, 131), QColor(237, 237, 237)) {
    LogoImage = AddPicture(this, QStringLiteral("LogoImage"), QRect(12, 12, 74, 74), QStringLiteral("F3aLogo"));
    // The logo control takes the size of its picture.
    if (LogoImage->pictureSize().isValid())
        LogoImage->resize(LogoImage->pictureSize());

    InfoLabel = AddLabel(this, QStringLiteral("InfoLabel"), QRect(96, 8, 169, 81), QString(),
                         DialogFont(QStringLiteral("Arial"), 16, true), Qt::AlignCenter);
    QPalette palette = InfoLabel->palette();
    palette.setColor(QPalette::WindowText, Qt::blue);
    InfoLabel->setPalette(palette);

    Button1 = AddButton(QStringLiteral("Button1"), QPoint(72, 100), QStringLiteral("F3aButton1A"),
                        QStringLiteral("F3aButton1B"), [this] { Button1Click(); });
    Button1->SetAccessibleText(tr("OK"));
    SetKeyAnswers(Button1, Button1);
}

void TForm3a::ActivateForm() {
    // Read with the result: how the game ended.
    setAccessibleDescription(Occasion());
}

void TForm3a::Button1Click() {
    close();
}
