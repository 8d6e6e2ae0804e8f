/*
 * Paints button plates, title plates and round window buttons in code, each over a copy of the
 * surface it will cover. Every plate is built in layers, ground first and word last. The ground
 * fills (FillButtonMetal, FillTitleTab) and the word drawing are functions of their own, so that
 * the Erase functions can repaint the same ground within a word's area and a new word can follow.
 * That works only while edges, sheen, seam and marks stay outside ButtonWordArea and
 * TitleWordArea.
 */
#include "Plates.h"

#include "Canvas.h"
#include "Lettering.h"
#include "Palette.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

QImage Canvas(const QImage& under, int width, int height) {
    return CopyArea(under, QRect(0, 0, width, height)).convertToFormat(QImage::Format_RGB32);
}

// Fine horizontal brushing. A fixed sequence keeps the pictures identical
// from build to build.
void Brush(QPainter& p, const QRectF& area) {
    // The seed restarts on each call, so a row's shade depends on its distance from the area's
    // top. A partial redraw must therefore pass the full area and clip it; a smaller area would
    // shift the stripes. The product wraps at 32 bits, and alpha stays within 0 to 21: the first
    // row comes out white with alpha 16.
    quint32 seed = 0x5eed1u;
    for (int y = int(area.top()); y < int(area.bottom()); ++y) {
        seed = seed * 1664525u + 1013904223u;
        const int alpha = int((seed >> 24) % 22);
        p.fillRect(QRectF(area.left(), y, area.width(), 1),
                   (seed >> 8) & 1 ? QColor(255, 255, 255, alpha) : QColor(0, 0, 0, alpha));
    }
}

} // namespace

QImage DialogSurface(int width, int height, int scale) {
    QImage surface = NewCanvas(width, height, scale);
    surface.fill(Palette::DialogFace);
    return surface;
}

namespace {

QPainterPath ButtonShape() {
    QPainterPath shape;
    // The half-pixel inset lets the one-pixel edge stroke fall on whole pixels and stay inside the
    // plate.
    shape.addRoundedRect(QRectF(0.5, 0.5, kPlateWidth - 1, kPlateHeight - 1), 6, 6);
    return shape;
}

// The metal and its brushing: opaque, so they cover a word drawn before.
// `clip` joins the brushing's clip to the painter's (Qt::IntersectClip when
// only the word's area is redrawn).
void FillButtonMetal(QPainter& p, Qt::ClipOperation clip) {
    const QPainterPath shape = ButtonShape();
    QLinearGradient metal(0, 0, 0, kPlateHeight);
    metal.setColorAt(0.0, QColor(188, 195, 206));
    metal.setColorAt(0.46, QColor(134, 143, 157));
    metal.setColorAt(0.54, QColor(112, 121, 136));
    metal.setColorAt(1.0, QColor(84, 92, 107));
    p.fillPath(shape, metal);
    p.save();
    // With a word's area already clipped, replacing the clip would brush the whole plate a second
    // time, and the translucent stripes would darken or lighten it beyond that area.
    p.setClipPath(shape, clip);
    Brush(p, QRectF(0.5, 0.5, kPlateWidth - 1, kPlateHeight - 1));
    p.restore();
}

} // namespace

// The union is a cross: x 7 to 132 over y 2 to 23, and x 1 to 138 over y 7 to 17. The sheen lies
// in row 1 and the lower edge in row 24, so neither is touched.
QRegion ButtonWordArea() {
    // Inside the edge, below the top sheen, clear of the rounded corners.
    return QRegion(7, 2, kPlateWidth - 14, kPlateHeight - 3) + QRegion(1, 7, kPlateWidth - 2, 11);
}

void EraseButtonWord(QPainter& p) {
    p.save();
    p.setClipRegion(ButtonWordArea());
    FillButtonMetal(p, Qt::IntersectClip);
    p.restore();
}

void DrawButtonWord(QPainter& p, const QString& caption, const QColor& lettering, const LetteringOptions& options) {
    // Long captions step down a size rather than touch the plate's ends,
    // and past the smallest size are set narrower.
    constexpr qreal kRoom = kPlateWidth - 16;
    // Tries 13, 12, 11 and 10 against a room of 124. The loop stops at 10 even if the caption is
    // still too wide, and DrawFittedText gets the same room to narrow it.
    int size = 13;
    while (size > 10 && QFontMetricsF(ArtFont(size)).horizontalAdvance(caption) > kRoom)
        --size;
    p.save();
    p.setFont(ArtFont(size));
    DrawFittedText(p, QRectF(0, 0, kPlateWidth, kPlateHeight - 1), Qt::AlignCenter, caption, lettering,
                   QColor(20, 24, 32, 190), kRoom, options);
    p.restore();
}

QImage ButtonPlate(const QImage& under, const QString& caption, const QColor& lettering,
                   const LetteringOptions& options) {
    QImage plate = Canvas(under, kPlateWidth, kPlateHeight);
    QPainter p(&plate);
    p.setRenderHint(QPainter::Antialiasing);
    // The fresh painter has no clip to preserve, so the shape may simply replace it.
    FillButtonMetal(p, Qt::ReplaceClip);

    // Top sheen and edge.
    p.setPen(QPen(QColor(255, 255, 255, 150), 1.0));
    p.drawLine(QPointF(6, 1.5), QPointF(kPlateWidth - 6, 1.5));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Palette::MetalEdge, 1.0));
    p.drawPath(ButtonShape());

    DrawButtonWord(p, caption, lettering, options);
    return plate;
}

namespace {

// A tab hanging from the window's top edge, rounded at its lower right.
QPainterPath TitleTab() {
    QPainterPath tab;
    tab.moveTo(0, 0);
    tab.lineTo(kPlateWidth, 0);
    tab.lineTo(kPlateWidth, 11);
    tab.cubicTo(kPlateWidth, 19, kPlateWidth - 5, 24, kPlateWidth - 13, 24);
    tab.lineTo(0, 24);
    tab.closeSubpath();
    return tab;
}

// The gradient is fixed to the plate's coordinates, so a clipped repaint gives each row the shade
// it had before.
void FillTitleTab(QPainter& p) {
    QLinearGradient blue(0, 0, 0, 24);
    blue.setColorAt(0.0, QColor(86, 150, 226));
    blue.setColorAt(0.5, Palette::Blue);
    blue.setColorAt(1.0, Palette::BlueDark);
    p.fillPath(TitleTab(), blue);
}

} // namespace

// Covers x 27 to 133 and y 1 to 21. The cross ends near x 25.4 and the seam starts near y 22.9, so
// moving either means checking this area again.
QRegion TitleWordArea() {
    // Right of the two marks, between the top line and the orange seam,
    // clear of the rounded corner.
    return QRegion(27, 1, 107, 21);
}

void EraseTitleWord(QPainter& p) {
    p.save();
    p.setClipRegion(TitleWordArea());
    FillTitleTab(p);
    p.restore();
}

void DrawTitleWord(QPainter& p, const QString& title, const LetteringOptions& options) {
    // The box runs from x 31 to 131, inside TitleWordArea with a few pixels to spare on both
    // sides. Unlike a button's caption, the title keeps size 14 and relies on the width limit of
    // 99 alone.
    const QRectF box(31, 0, kPlateWidth - 40, 23);
    p.save();
    p.setFont(ArtFont(14));
    DrawFittedText(p, box, Qt::AlignLeft | Qt::AlignVCenter, title, Qt::white, QColor(0, 20, 60, 170),
                   box.width() - 1, options);
    p.restore();
}

QImage TitlePlate(const QImage& under, const QString& title, const LetteringOptions& options) {
    QImage plate = Canvas(under, kPlateWidth, kPlateHeight);
    QPainter p(&plate);
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath tab = TitleTab();
    FillTitleTab(p);
    // Subtracting the tab from itself moved down one pixel leaves a thin sliver along its lower
    // edge, a soft shadow that does not darken the tab.
    p.fillPath(tab.translated(0, 1) - tab, QColor(0, 0, 0, 40));
    // Orange seam under the tab.
    p.setPen(QPen(Palette::Orange, 1.5));
    // Ends at x 127, where the tab's rounded corner begins.
    p.drawLine(QPointF(0, 23.6), QPointF(kPlateWidth - 13, 23.6));
    p.setPen(QPen(QColor(255, 255, 255, 90), 1.0));
    p.drawLine(QPointF(0, 0.5), QPointF(kPlateWidth - 2, 0.5));

    // A small ring and cross before the title: the game's two marks.
    p.setPen(QPen(QColor(255, 255, 255, 230), 1.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(11.5, 12), 3.6, 3.6);
    p.setPen(QPen(QColor(255, 190, 90), 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(18.5, 8.5), QPointF(24.5, 14.5));
    p.drawLine(QPointF(24.5, 8.5), QPointF(18.5, 14.5));

    DrawTitleWord(p, title, options);
    return plate;
}

QImage WindowDisc(const QImage& under, DiscSymbol symbol, bool dark) {
    QImage disc = Canvas(under, 23, 22);
    QPainter p(&disc);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(11.5, 11.0);
    // With half the edge pen the disc reaches 10.1 from its centre, and the shadow's bottom lies
    // at 21.4, so both fit the height of 22.
    const qreal r = 9.6;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 50));
    p.drawEllipse(c + QPointF(0.4, 0.8), r, r);

    // The focal point sits up and left of the centre, at about (8.6, 6.2), which puts the
    // brightest spot there.
    QRadialGradient g(c, r * 1.05, c + QPointF(-r * 0.3, -r * 0.5));
    if (dark) {
        g.setColorAt(0.0, QColor(70, 126, 200));
        g.setColorAt(0.6, QColor(18, 66, 138));
        g.setColorAt(1.0, QColor(6, 30, 74));
    } else {
        g.setColorAt(0.0, QColor(140, 196, 255));
        g.setColorAt(0.6, QColor(40, 112, 208));
        g.setColorAt(1.0, QColor(16, 60, 132));
    }
    p.setBrush(g);
    p.setPen(QPen(Palette::BlueNight, 1.0));
    p.drawEllipse(c, r, r);
    // Gloss over the upper half.
    QLinearGradient gloss(0, c.y() - r, 0, c.y());
    gloss.setColorAt(0.0, QColor(255, 255, 255, dark ? 90 : 150));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(gloss);
    // This ellipse reaches down to about y 11.5, but the gloss is fully transparent from y 11 on,
    // so its lower rim does not show.
    p.drawEllipse(QRectF(c.x() - r * 0.7, c.y() - r * 0.9, r * 1.4, r * 0.95));

    const QPen shadowPen(QColor(0, 20, 60, 140), 2.6, Qt::SolidLine, Qt::RoundCap);
    const QPen symbolPen(Qt::white, 2.4, Qt::SolidLine, Qt::RoundCap);
    // Uses whichever pen is set, so one shape serves both passes. The shadow pass must come first,
    // or it would cover the white symbol.
    auto drawSymbol = [&](QPointF shift) {
        if (symbol == DiscSymbol::Minus) {
            p.drawLine(c + shift + QPointF(-4.5, 0), c + shift + QPointF(4.5, 0));
        } else {
            p.drawLine(c + shift + QPointF(-3.8, -3.8), c + shift + QPointF(3.8, 3.8));
            p.drawLine(c + shift + QPointF(3.8, -3.8), c + shift + QPointF(-3.8, 3.8));
        }
    };
    p.setPen(shadowPen);
    drawSymbol(QPointF(0.5, 0.8));
    p.setPen(symbolPen);
    drawSymbol(QPointF(0, 0));
    return disc;
}
