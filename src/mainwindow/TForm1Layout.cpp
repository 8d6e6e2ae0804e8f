// The main window's controls, created bottom to top of the drawing order.

#include "TForm1.h"

#include "pictures/StatusDigits.h"
#include "pictures/WindowLayout.h"
#include "widgets/BorderlessWindow.h"
#include "widgets/DigitLabel.h"
#include "widgets/PictureControl.h"

#include <QLabel>
#include <QTimer>

namespace {

constexpr int kWidth = Layout::kMainClient.width();
constexpr int kHeight = Layout::kMainClient.height();
// The drag band ends where this column begins.
constexpr int kMinimizeLeft = Layout::kMinimizeA.x();

QLabel* CreateStatusLabel(QWidget* window, const QString& name, const QRect& place) {
    // Painted from the artwork's glyphs, so the first frame needs no fonts.
    auto* label = new DigitLabel(window);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setFixedSize(place.size());
    label->setAlignment(Qt::AlignCenter);
    // No background of its own: the badge of the artwork shows around the
    // value.
    label->setAutoFillBackground(false);
    return label;
}

} // namespace

void TForm1::CreateControls() {
    BorderlessWindow::MakeFrameless(this);
    setWindowTitle(QStringLiteral("Quinarelle"));
    setFixedSize(kWidth, kHeight);

    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    colours.setColor(QPalette::WindowText, Qt::white);
    setPalette(colours);
    setAutoFillBackground(true);
    // The status labels' font, the one the artwork generator drew their
    // digit strip in.
    QFont font(QString::fromLatin1(StatusDigits::kFamily));
    font.setPixelSize(StatusDigits::kPixelSize);
    font.setBold(true);
    setFont(font);

    WndImage = new PictureControl(this, QStringLiteral("WndImage"), QRect(0, 0, kWidth, kHeight));
    WndImage->setPicture(QStringLiteral("F1Background"));
    connect(WndImage, &PictureControl::mouseMoved, this, &TForm1::WndImageMouseMove);

    TimeLabel = CreateStatusLabel(this, QStringLiteral("TimeLabel"), Layout::kStatusLabels[0]);
    MoveLabel = CreateStatusLabel(this, QStringLiteral("MoveLabel"), Layout::kStatusLabels[1]);
    CountLabel = CreateStatusLabel(this, QStringLiteral("CountLabel"), Layout::kStatusLabels[2]);

    HoverButton** commands[] = {&Button1, &Button2, &Button3, &Button4, &Button5, &Button6};
    for (int i = 1; i <= 6; ++i) {
        const QString name = QStringLiteral("Button%1").arg(i);
        const QRect place(Layout::CommandButton(i - 1), QSize(140, 25));
        *commands[i - 1] = new HoverButton(this, name + 'A', name + 'B', place, place.topLeft(),
                                           QStringLiteral("F1Button%1A").arg(i),
                                           QStringLiteral("F1Button%1B").arg(i));
    }

    CellA = new PictureControl(this, QStringLiteral("CellA"), QRect(548, 40, 24, 24));
    CellA->hide();
    CellB = new PictureControl(this, QStringLiteral("CellB"), QRect(576, 40, 24, 24));
    CellB->hide();

    MinimizeButton = new HoverButton(this, QStringLiteral("MinimizeButtonA"),
                                     QStringLiteral("MinimizeButtonB"),
                                     QRect(Layout::kMinimizeA, QSize(23, 22)), Layout::kMinimizeB,
                                     QStringLiteral("F1MinimizeA"), QStringLiteral("F1MinimizeB"));
    CloseButton = new HoverButton(this, QStringLiteral("CloseButtonA"),
                                  QStringLiteral("CloseButtonB"), QRect(Layout::kCloseA, QSize(23, 22)),
                                  Layout::kCloseB, QStringLiteral("F1CloseA"),
                                  QStringLiteral("F1CloseB"));

    Field = new PictureControl(this, QStringLiteral("Field"), Layout::kField);
    connect(Field, &PictureControl::pressed, this,
            [this](Qt::MouseButton, QPoint position) { HumanMove(position.x(), position.y()); });

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TForm1::TimeInfo);
    Timer1->start();

    // Hover buttons in their reset order.
    for (HoverButton* button : {MinimizeButton, CloseButton, Button1, Button2, Button3, Button4,
                                Button5, Button6})
        hover_.Add(button);
    connect(MinimizeButton, &HoverButton::mouseMoved, this, &TForm1::MinimizeButtonMouseMove);
    connect(CloseButton, &HoverButton::mouseMoved, this, &TForm1::CloseButtonMouseMove);
    connect(Button1, &HoverButton::mouseMoved, this, &TForm1::Button1MouseMove);
    connect(Button2, &HoverButton::mouseMoved, this, &TForm1::Button2MouseMove);
    connect(Button3, &HoverButton::mouseMoved, this, &TForm1::Button3MouseMove);
    connect(Button4, &HoverButton::mouseMoved, this, &TForm1::Button4MouseMove);
    connect(Button5, &HoverButton::mouseMoved, this, &TForm1::Button5MouseMove);
    connect(Button6, &HoverButton::mouseMoved, this, &TForm1::Button6MouseMove);

    connect(Button1, &HoverButton::clicked, this, &TForm1::Button1Click);
    connect(Button2, &HoverButton::clicked, this, &TForm1::Button2Click);
    connect(Button3, &HoverButton::clicked, this, &TForm1::Button3Click);
    connect(Button4, &HoverButton::clicked, this, &TForm1::Button4Click);
    connect(Button5, &HoverButton::clicked, this, &TForm1::Button5Click);
    connect(Button6, &HoverButton::clicked, this, &TForm1::Button6Click);
    connect(CloseButton, &HoverButton::clicked, this, &TForm1::Button6Click);
    connect(MinimizeButton, &HoverButton::clicked, this, &TForm1::MinimizeButtonClick);

    BorderlessWindow::InstallDragBand(this, kMinimizeLeft);
}

void TForm1::WndImageMouseMove() {
    hover_.ResetAll();
}

// A move over a button lights it and returns every other one to normal.
void TForm1::MinimizeButtonMouseMove() { hover_.Highlight(MinimizeButton); }
void TForm1::CloseButtonMouseMove() { hover_.Highlight(CloseButton); }
void TForm1::Button1MouseMove() { hover_.Highlight(Button1); }
void TForm1::Button2MouseMove() { hover_.Highlight(Button2); }
void TForm1::Button3MouseMove() { hover_.Highlight(Button3); }
void TForm1::Button4MouseMove() { hover_.Highlight(Button4); }
void TForm1::Button5MouseMove() { hover_.Highlight(Button5); }
void TForm1::Button6MouseMove() { hover_.Highlight(Button6); }
