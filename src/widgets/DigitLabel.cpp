#include "DigitLabel.h"

#include "pictures/PictureStore.h"
#include "pictures/StatusDigits.h"

#include <QPainter>

#include <cmath>

namespace {

const QString kStripName = QStringLiteral("F1Digits");

} // namespace

DigitLabel::DigitLabel(QWidget* parent) : QLabel(parent) {}

bool DigitLabel::PaintsFromStrip() const {
    // The strip holds white lettering's coverage; other colours and
    // alignments than the labels' own are left to QLabel.
    if (palette().color(foregroundRole()) != Qt::white || alignment() != Qt::AlignCenter || text().isEmpty())
        return false;
    for (const QChar c : text())
        if (c.unicode() > 0x7f || StatusDigits::CellOf(char(c.unicode())) < 0)
            return false;
    return true;
}

void DigitLabel::paintEvent(QPaintEvent* event) {
    if (!PaintsFromStrip()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    // Device pixels per layout pixel of what is painted on: the window's
    // backing store at the screen's ratio, or an image a grab renders into.
    const qreal scale = painter.deviceTransform().m11();
    const qreal ratio = scale > 0 ? scale : 1.0;
    const QPixmap strip = PictureForRatio(kStripName, ratio);
    if (strip.isNull()) {
        painter.end();
        QLabel::paintEvent(event);
        return;
    }
    const QString shown = text();
    double width = 0;
    for (const QChar c : shown)
        width += StatusDigits::Advance(char(c.unicode()));
    // Centred across as QLabel centres a line, each glyph then placed on
    // whole device pixels.
    const QRect box = contentsRect();
    double x = box.x() + (box.width() - width) / 2;
    const qreal cell = StatusDigits::kCellWidth * ratio;
    // White over the background by the glyph's coverage: the strip is white
    // lettering on black, and screening adds exactly that.
    painter.setCompositionMode(QPainter::CompositionMode_Screen);
    for (const QChar c : shown) {
        const char glyph = char(c.unicode());
        const qreal left = std::round(x * ratio) / ratio - StatusDigits::kPad;
        const QRectF source(StatusDigits::CellOf(glyph) * cell, 0, cell, strip.height());
        painter.drawPixmap(QRectF(left, box.y(), StatusDigits::kCellWidth, strip.height() / ratio), strip, source);
        x += StatusDigits::Advance(glyph);
    }
}
