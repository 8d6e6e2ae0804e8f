#include "DigitLabel.h"

#include "pictures/PictureStore.h"
#include "pictures/StatusDigits.h"

#include <QAccessible>
#include <QPainter>

#include <cmath>

namespace {

const QString kStripName = QStringLiteral("F1Digits");

} // namespace

DigitLabel::DigitLabel(QWidget* parent) : QLabel(parent) {}

void DigitLabel::SetSpeech(Speech speech) {
    speech_ = std::move(speech);
    // Keeps QLabel from telling every change of the text as a new name.
    setAccessibleName(speech_.caption);
}

QString DigitLabel::SpokenText() const {
    return speech_.words ? speech_.words(text()) : speech_.caption + QLatin1Char(' ') + text();
}

int DigitLabel::SpokenNumber() const {
    return speech_.number ? speech_.number(text()) : text().toInt();
}

void DigitLabel::NoteValueChanged() {
    if (!Speaks() || (lastNote_.isValid() && lastNote_.elapsed() < speech_.quietSeconds * 1000LL))
        return;
    lastNote_.start();
    ++valueNotes_;
    QAccessibleValueChangeEvent event(this, SpokenNumber());
    QAccessible::updateAccessibility(&event);
}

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

// The share of its natural width a line of that width keeps in the label:
// below 1 when it is wider than the label, which then draws it narrower
// rather than cut digits off either side. A pixel stays free at each side,
// so the lettering does not touch the rim of the badge around it.
double DigitLabel::FitAcross(double width) const {
    const double room = contentsRect().width() - 2;
    return width > room && width > 0 ? room / width : 1.0;
}

void DigitLabel::paintEvent(QPaintEvent* event) {
    if (!PaintsFromStrip()) {
        const double fit = FitAcross(fontMetrics().horizontalAdvance(text()));
        if (fit >= 1.0 || text().isEmpty() || wordWrap()) {
            QLabel::paintEvent(event);
            return;
        }
        // Condensed across, about the label's centre, so every character
        // shows.
        QPainter painter(this);
        const QRectF box = contentsRect();
        painter.translate(box.center().x(), 0);
        painter.scale(fit, 1.0);
        painter.translate(-box.center().x(), 0);
        const QRectF wide(box.center().x() - box.width() / (2 * fit), box.y(), box.width() / fit, box.height());
        painter.setPen(palette().color(foregroundRole()));
        painter.drawText(wide, int(alignment()), text());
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
    const double fit = FitAcross(width);
    double x = box.x() + (box.width() - width * fit) / 2;
    const qreal cell = StatusDigits::kCellWidth * ratio;
    // White over the background by the glyph's coverage: the strip is white
    // lettering on black, and screening adds exactly that.
    painter.setCompositionMode(QPainter::CompositionMode_Screen);
    for (const QChar c : shown) {
        const char glyph = char(c.unicode());
        const qreal left = std::round(x * ratio) / ratio - StatusDigits::kPad * fit;
        const QRectF source(StatusDigits::CellOf(glyph) * cell, 0, cell, strip.height());
        painter.drawPixmap(QRectF(left, box.y(), StatusDigits::kCellWidth * fit, strip.height() / ratio), strip,
                           source);
        x += StatusDigits::Advance(glyph) * fit;
    }
}
