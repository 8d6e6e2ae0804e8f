#include "TForm4.h"

#include "LinkLabel.h"
#include "game/ProductInfo.h"
#include "pictures/WindowLayout.h"
#include "widgets/PictureControl.h"

#include <QDesktopServices>
#include <QFontMetrics>
#include <QUrl>

const QString TForm4::Copyright = QStringLiteral("\u00A9 %1 %2").arg(QLatin1String(product::kCopyrightYear),
                                                                      QLatin1String(product::kMaker));
const QString TForm4::MailAddress = QString::fromLatin1(product::kMailAddress);

namespace {

const QColor kNoticeColour(0, 51, 51);

// The white card of the background picture that holds the notice and the
// links (inside its border line), and the space kept from its edges.
constexpr QRect kCard(193, 9, 181, 143);
constexpr int kCardMargin = 6;

// An address too long for the card's width is broken after one of its
// slashes, so it stays whole and readable on two lines instead of running
// over the card's edge.
QString FitAddress(const QString& address, const QFontMetrics& metrics, int width) {
    if (metrics.horizontalAdvance(address) <= width)
        return address;
    for (qsizetype cut = address.lastIndexOf(QLatin1Char('/')); cut > 0;
         cut = address.lastIndexOf(QLatin1Char('/'), cut - 1)) {
        const QString first = address.left(cut + 1);
        if (metrics.horizontalAdvance(first) <= width && metrics.horizontalAdvance(address.mid(cut + 1)) <= width)
            return first + QLatin1Char('\n') + address.mid(cut + 1);
    }
    return address;
}

void SetTextColour(QLabel* label, const QColor& colour) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

} // namespace

TForm4::TForm4(Forms&, QWidget* parent)
    : DialogWindow(parent, tr(" About"), Layout::kAboutClient.size(), QColor(237, 237, 237)) {
    const QFont font = DialogFont(QStringLiteral("Arial"), 11, false);
    const Qt::Alignment topLeft = Qt::AlignLeft | Qt::AlignTop;

    // The background picture is the surface whose moves reset the button.
    WndImage = new PictureControl(this, QStringLiteral("WndImage"), Layout::kAboutClient);
    WndImage->setPicture(QStringLiteral("F4Background"));
    connect(WndImage, &PictureControl::mouseMoved, this, [this] { WndImageMouseMove(); });
    SetSurfaceResetsButtons(false);

    // Centred on the card, like the card's other lettering.
    ProduceLabel = AddLabel(this, QStringLiteral("ProduceLabel"),
                            QRect(kCard.x() + (kCard.width() - 123) / 2, 16, 123, 33), Copyright, font,
                            Qt::AlignCenter);
    ProduceLabel->setWordWrap(true);
    SetTextColour(ProduceLabel, kNoticeColour);

    InternetLabel1 = AddLabel(this, QStringLiteral("InternetLabel1"), QRect(200, 62, 45, 14),
                              tr("Internet:"), font, topLeft);
    SetTextColour(InternetLabel1, kNoticeColour);
    MailLabel1 = AddLabel(this, QStringLiteral("MailLabel1"), QRect(200, 102, 45, 14), tr("E-mail:"),
                          font, topLeft);
    SetTextColour(MailLabel1, kNoticeColour);

    QFont linkFont = font;
    linkFont.setUnderline(true);
    auto makeLink = [&](const QString& name, QPoint pos, const QString& text) {
        auto* link = new LinkLabel(this);
        link->setObjectName(name);
        link->setTextFormat(Qt::PlainText);
        link->setFont(linkFont);
        link->setText(text);
        link->move(pos);
        link->setCursor(Qt::PointingHandCursor);
        SetTextColour(link, Qt::blue);
        return link;
    };
    // Fitted to the card and sized to their text before the first show.
    InternetLabel2 = makeLink(QStringLiteral("InternetLabel2"), QPoint(200, 78), QString::fromLatin1(product::kWebAddress));
    connect(InternetLabel2, &LinkLabel::clicked, this, [this] { InternetLabel2Click(); });
    MailLabel2 = makeLink(QStringLiteral("MailLabel2"), QPoint(200, 118), MailAddress);
    connect(MailLabel2, &LinkLabel::clicked, this, [this] { MailLabel2Click(); });

    QFont bold = font;
    bold.setBold(true);
    VersionLabel = AddLabel(this, QStringLiteral("VersionLabel"), Layout::kAboutVersion,
                            tr(" version ") + QString::fromLatin1(product::kVersion), bold, Qt::AlignCenter);
    // The one label that is not transparent over the background.
    VersionLabel->setAutoFillBackground(true);

    Button1 = AddButton(QStringLiteral("Button1"), Layout::kAboutOk, QStringLiteral("F4Button1A"),
                        QStringLiteral("F4Button1B"), [this] { Button1Click(); });
    Button1->SetAccessibleText(tr("OK"));
    SetKeyAnswers(Button1, Button1);
}

void TForm4::LayOutText() {
    const int linkWidth = kCard.right() - kCardMargin - 200;
    InternetLabel2->setText(FitAddress(QString::fromLatin1(product::kWebAddress), InternetLabel2->fontMetrics(), linkWidth));
    InternetLabel2->adjustSize();
    // The mail lines keep their distance below a web address on two lines.
    const int shift = qMax(0, InternetLabel2->geometry().bottom() + 1 + 10 - 102);
    MailLabel1->move(200, 102 + shift);
    MailLabel2->move(200, 118 + shift);
    MailLabel2->adjustSize();
}

// The links are handed to the desktop's default handler; whether one is
// registered is not checked, and the dialog stays open.
void TForm4::InternetLabel2Click() {
    QDesktopServices::openUrl(QUrl(QString::fromLatin1(product::kWebAddress)));
}

void TForm4::MailLabel2Click() {
    QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:") + MailAddress));
}

void TForm4::Button1Click() {
    close();
}
