#include "StatusGlyphs.h"

#include "Canvas.h"
#include "pictures/StatusDigits.h"

#include <QFont>
#include <QPainter>

QImage StatusGlyphStrip(int scale) {
    using namespace StatusDigits;
    QImage strip = NewCanvas(kGlyphCount * kCellWidth, kHeight, scale);
    strip.fill(Qt::black);
    // The labels' own font with its default hinting: the glyphs must look as
    // the labels would draw them on this system.
    QFont font(QString::fromLatin1(kFamily));
    font.setPixelSize(kPixelSize);
    font.setBold(true);
    QPainter painter(&strip);
    painter.setFont(font);
    painter.setPen(Qt::white);
    for (int i = 0; i < kGlyphCount; ++i) {
        const QRectF cell(i * kCellWidth + kPad, 0, kCellWidth - kPad, kHeight);
        painter.drawText(cell, Qt::AlignLeft | Qt::AlignVCenter, QString(QLatin1Char(kGlyphs[i])));
    }
    return strip;
}
