#include "PanelLettering.h"

#include "Palette.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>

namespace {

constexpr qreal kBadgeRadius = 30.5;

// The rows from the badge's gloss down to just above the label's window.
constexpr int kBadgeWordTop = -25, kBadgeWordBottom = -3;

// The slant of the typeface's italic (12 degrees), for the bold face
// slanted where the bold italic is not registered.
constexpr qreal kItalicSlant = 0.2126;

} // namespace

void DrawSidePanelFace(QPainter& p) {
    QLinearGradient fill(0, kSidePanel.top(), 0, kSidePanel.bottom());
    fill.setColorAt(0.0, QColor(252, 253, 255));
    fill.setColorAt(1.0, QColor(228, 236, 247));
    p.setBrush(fill);
    p.setPen(QPen(QColor(170, 190, 218), 1.0));
    p.drawRoundedRect(kSidePanel, 14, 14);
}

QPointF BadgeCentre(const QRect& label) {
    return QPointF(label.left() + label.width() / 2.0, label.top() - 3.0);
}

void DrawBadgeDisc(QPainter& p, const QPointF& c) {
    const qreal r = kBadgeRadius;
    QRadialGradient blue(c, r * 1.1, c + QPointF(-r * 0.25, -r * 0.6));
    blue.setColorAt(0.0, QColor(96, 164, 240));
    blue.setColorAt(0.55, Palette::Blue);
    blue.setColorAt(1.0, Palette::BlueDark);
    p.setBrush(blue);
    p.setPen(QPen(Palette::BlueNight, 1.0));
    p.drawEllipse(c, r, r);

    // Gloss on the upper half.
    QLinearGradient gloss(0, c.y() - r, 0, c.y() - 2);
    gloss.setColorAt(0.0, QColor(255, 255, 255, 110));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(gloss);
    p.drawEllipse(QRectF(c.x() - r * 0.78, c.y() - r * 0.96, r * 1.56, r * 0.9));
}

void DrawBadgeWord(QPainter& p, const QPointF& c, const QString& word, const LetteringOptions& options) {
    const qreal r = kBadgeRadius;
    QFont font = ArtFont(11);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.6);
    p.save();
    p.setFont(font);
    // The disc is narrowest at the word's top: 44 pixels inside its rim.
    DrawFittedText(p, QRectF(c.x() - r, c.y() - 20, 2 * r + 1, 15), Qt::AlignCenter, word, QColor(255, 255, 255),
                   QColor(0, 20, 60, 160), 44, options);
    p.restore();
}

QRegion BadgeWordArea(const QPointF& c) {
    // Per row, the whole pixels inside the disc's fill (the rim's pen
    // reaches half a pixel in).
    const qreal inner = kBadgeRadius - 0.5;
    QRegion area;
    for (int y = qFloor(c.y()) + kBadgeWordTop; y < qFloor(c.y()) + kBadgeWordBottom; ++y) {
        const qreal reach = qMax(qAbs(y - c.y()), qAbs(y + 1 - c.y()));
        const qreal half = std::sqrt(inner * inner - reach * reach);
        const int left = qCeil(c.x() - half), right = qFloor(c.x() + half);
        area += QRect(left, y, right - left, 1);
    }
    return area;
}

void EraseBadgeWord(QPainter& p, const QPointF& c) {
    p.save();
    p.setClipRegion(BadgeWordArea(c));
    DrawBadgeDisc(p, c);
    p.restore();
}

void DrawFootLine(QPainter& p, const QString& line, const LetteringOptions& options) {
    const QRectF box(kSidePanel.left(), 532, kSidePanel.width(), 22);
    p.save();
    p.setFont(ArtFont(12, true, options.trueItalic));
    if (!options.trueItalic) {
        const qreal middle = box.center().y();
        p.translate(0, middle);
        p.shear(-kItalicSlant, 0);
        p.translate(0, -middle);
    }
    p.setPen(QColor(112, 134, 166));
    // Between the panel's rounded corners, clear of the board's shadow.
    DrawFittedText(p, box, Qt::AlignCenter, line, QColor(112, 134, 166), Qt::transparent, 156, options);
    p.restore();
}

QRegion FootLineArea() {
    // Below the rule, above the panel's rounded corners, left of the
    // board's shadow.
    return QRegion(34, 529, 170, 24);
}

void EraseFootLine(QPainter& p) {
    p.save();
    p.setClipRegion(FootLineArea());
    DrawSidePanelFace(p);
    p.restore();
}
