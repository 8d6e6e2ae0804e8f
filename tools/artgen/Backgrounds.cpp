#include "Backgrounds.h"

#include "pictures/Canvas.h"
#include "Emblem.h"
#include "Figures.h"
#include "pictures/PictureWords.h"
#include "pictures/WindowLayout.h"
#include "pictures/Lettering.h"
#include "pictures/Palette.h"
#include "pictures/PanelLettering.h"
#include "pictures/Plates.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

// The generator has the bold italic face registered.
constexpr LetteringOptions kGeneratorLettering{true, true};

void SoftShadow(QPainter& p, const QRectF& box, qreal radius, int layers, int alpha) {
    p.setPen(Qt::NoPen);
    for (int i = layers; i >= 1; --i) {
        p.setBrush(QColor(20, 40, 80, alpha / layers));
        p.drawRoundedRect(box.adjusted(-i + 1, -i + 2, i - 1, i), radius + i, radius + i);
    }
}

void DrawFrame(QPainter& p) {
    const QRectF window(0, 0, 750, 599);
    const qreal corner = Layout::kMainCorner / 2.0;
    QLinearGradient rim(0, 0, 0, 599);
    rim.setColorAt(0.0, QColor(176, 198, 226));
    rim.setColorAt(1.0, QColor(140, 166, 202));
    p.setPen(Qt::NoPen);
    p.setBrush(rim);
    p.drawRoundedRect(window, corner, corner);

    // The light surface inside the rim.
    const QRectF surface = window.adjusted(6, 6, -6, -6);
    QLinearGradient face(0, 6, 0, 593);
    face.setColorAt(0.0, Palette::FrameLight);
    face.setColorAt(0.35, QColor(236, 242, 250));
    face.setColorAt(1.0, Palette::FrameMid);
    p.setBrush(face);
    p.drawRoundedRect(surface, corner - 6, corner - 6);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 200), 1.0));
    p.drawRoundedRect(window.adjusted(1.5, 1.5, -1.5, -1.5), corner - 1.5, corner - 1.5);
    p.setPen(QPen(Palette::FrameEdge, 1.0));
    p.drawRoundedRect(surface.adjusted(-0.5, -0.5, 0.5, 0.5), corner - 5.5, corner - 5.5);
    p.setPen(QPen(QColor(80, 104, 140), 1.0));
    p.drawRoundedRect(window.adjusted(0.5, 0.5, -0.5, -0.5), corner - 0.5, corner - 0.5);
}

void DrawTitle(QPainter& p) {
    // A row of five stones, the game's goal, then the name.
    const qreal y = 37;
    for (int i = 0; i < 5; ++i)
        DrawFigure(p, i % 2 ? Figure::BlackStone : Figure::WhiteStone, QPointF(40 + i * 14.0, y), 6.2);
    p.setPen(QPen(Palette::Orange, 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(33, y + 11), QPointF(103, y + 11));

    const QFont font = ArtFont(30, true, true);
    p.setFont(font);
    const QRectF box(116, 14, 300, 44);
    QPainterPath text;
    text.addText(box.left(), 48, font, QStringLiteral("Quinarelle"));
    p.setPen(Qt::NoPen);
    p.fillPath(text.translated(1.2, 1.6), QColor(20, 40, 80, 70));
    QLinearGradient ink(0, 24, 0, 50);
    ink.setColorAt(0.0, QColor(58, 132, 220));
    ink.setColorAt(1.0, Palette::BlueDark);
    p.setBrush(ink);
    p.setPen(QPen(QColor(255, 255, 255, 220), 0.8));
    p.drawPath(text);
}

void DrawSidePanel(QPainter& p) {
    const QRectF panel = kSidePanel;
    SoftShadow(p, panel, 14, 4, 60);
    DrawSidePanelFace(p);
    // A thin rule between the badges and the commands.
    QLinearGradient rule(panel.left() + 16, 0, panel.right() - 16, 0);
    rule.setColorAt(0.0, QColor(238, 128, 22, 0));
    rule.setColorAt(0.5, QColor(238, 128, 22, 200));
    rule.setColorAt(1.0, QColor(238, 128, 22, 0));
    p.setPen(QPen(QBrush(rule), 1.5));
    p.drawLine(QPointF(panel.left() + 16, 314), QPointF(panel.right() - 16, 314));
    p.drawLine(QPointF(panel.left() + 16, 527), QPointF(panel.right() - 16, 527));
    // The game's rule in one line at the foot of the column.
    DrawFootLine(p, EnglishWord(QStringLiteral("F1Background"), 3), kGeneratorLettering);
}

// A blue badge whose upper half carries its word and whose lower half is a
// dark window for the white label text.
void DrawBadge(QPainter& p, const QRect& label, const QString& word) {
    const QPointF c = BadgeCentre(label);
    const qreal r = 30.5;

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 40, 80, 45));
    p.drawEllipse(c + QPointF(0.5, 1.8), r + 3, r + 3);
    // Silver bezel.
    QLinearGradient bezel(0, c.y() - r - 3, 0, c.y() + r + 3);
    bezel.setColorAt(0.0, QColor(255, 255, 255));
    bezel.setColorAt(1.0, QColor(160, 176, 198));
    p.setBrush(bezel);
    p.setPen(QPen(QColor(120, 140, 170), 1.0));
    p.drawEllipse(c, r + 3, r + 3);

    DrawBadgeDisc(p, c);
    DrawBadgeWord(p, c, word, kGeneratorLettering);

    // The label's window, a little larger than the label itself.
    const QRectF window = QRectF(label).adjusted(-2, -2, 2, 2);
    QLinearGradient well(0, window.top(), 0, window.bottom());
    well.setColorAt(0.0, QColor(6, 26, 64));
    well.setColorAt(1.0, QColor(16, 52, 108));
    p.setBrush(well);
    p.setPen(QPen(QColor(140, 190, 250, 150), 1.0));
    p.drawRoundedRect(window, 5, 5);
}

void DrawFieldPanel(QPainter& p) {
    const QRectF panel = QRectF(Layout::kField).adjusted(-10, -10, 10, 10);
    SoftShadow(p, panel, 10, 5, 80);
    p.setBrush(Qt::white);
    p.setPen(QPen(Palette::Orange, 1.5));
    p.drawRoundedRect(panel.adjusted(0.75, 0.75, -0.75, -0.75), 10, 10);
    // A hairline around the board itself.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(238, 128, 22, 110), 1.0));
    p.drawRect(QRectF(Layout::kField).adjusted(-1.5, -1.5, 1.5, 1.5));
}

void DrawWindowButtonsBed(QPainter& p) {
    // A soft capsule behind minimize and close.
    const QRectF bed(632.5, 37.5, 54, 27);
    QLinearGradient fill(0, bed.top(), 0, bed.bottom());
    fill.setColorAt(0.0, QColor(214, 226, 242));
    fill.setColorAt(1.0, QColor(236, 242, 250));
    p.setBrush(fill);
    p.setPen(QPen(QColor(180, 198, 222), 1.0));
    p.drawRoundedRect(bed, 13.5, 13.5);
}

} // namespace

QImage MainBackground(int scale) {
    QImage picture = NewCanvas(751, 600, scale);
    picture.fill(QColor(140, 166, 202));
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    DrawFrame(p);
    DrawTitle(p);
    DrawWindowButtonsBed(p);
    DrawSidePanel(p);
    for (int i = 0; i < 3; ++i)
        DrawBadge(p, Layout::kStatusLabels[i], EnglishWord(QStringLiteral("F1Background"), i));
    DrawFieldPanel(p);
    return picture;
}

QImage AboutBackground(int scale) {
    QImage picture = DialogSurface(383, 201, scale);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);

    // A faint light wash over the left, where the emblem and name stand.
    QRadialGradient wash(QPointF(98, 92), 64);
    wash.setColorAt(0.0, QColor(255, 255, 255, 190));
    wash.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(wash);
    p.drawRect(QRectF(0, 25, 190, 134));

    // A card behind the dialog's notice and links.
    const QRectF card(192.5, 8.5, 182, 144);
    SoftShadow(p, card, 8, 3, 45);
    p.setBrush(QColor(252, 253, 255));
    p.setPen(QPen(QColor(190, 200, 214), 1.0));
    p.drawRoundedRect(card, 8, 8);
    p.setPen(QPen(QColor(238, 128, 22, 160), 1.0));
    p.drawLine(QPointF(card.left() + 12, 56.5), QPointF(card.right() - 12, 56.5));

    // The window's edge: borderless dialogs need one against the desktop.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(150, 160, 176), 1.0));
    p.drawRect(QRectF(0.5, 0.5, 382, 200));
    p.drawImage(0, 0, TitlePlate(CopyArea(picture, QRect(0, 0, kPlateWidth, kPlateHeight)), EnglishWord(QStringLiteral("F4Background")),
                                 kGeneratorLettering));

    DrawEmblem(p, QRectF(61, 32, 74, 74));
    const QFont font = ArtFont(27, true, true);
    QPainterPath name;
    const qreal width = QFontMetricsF(font).horizontalAdvance(QStringLiteral("Quinarelle"));
    name.addText(98 - width / 2, 140, font, QStringLiteral("Quinarelle"));
    p.fillPath(name.translated(1, 1.4), QColor(20, 40, 80, 60));
    QLinearGradient ink(0, 118, 0, 142);
    ink.setColorAt(0.0, QColor(58, 132, 220));
    ink.setColorAt(1.0, Palette::BlueDark);
    p.setBrush(ink);
    p.setPen(QPen(QColor(255, 255, 255, 200), 0.6));
    p.drawPath(name);

    return picture;
}
