#include "StatusGlyphs.h"

#include "pictures/Canvas.h"
#include "pictures/StatusDigits.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>

namespace {

// The labels' own font with its default hinting: the glyphs must look as
// the labels would draw them on this system.
QFont LabelFont() {
    QFont font(QString::fromLatin1(StatusDigits::kFamily));
    font.setPixelSize(StatusDigits::kPixelSize);
    font.setBold(true);
    return font;
}

} // namespace

QImage StatusGlyphStrip(int scale) {
    using namespace StatusDigits;
    QImage strip = NewCanvas(kGlyphCount * kCellWidth, kHeight, scale);
    strip.fill(Qt::black);
    QPainter painter(&strip);
    painter.setFont(LabelFont());
    painter.setPen(Qt::white);
    for (int i = 0; i < kGlyphCount; ++i) {
        const QRectF cell(i * kCellWidth + kPad, 0, kCellWidth - kPad, kHeight);
        painter.drawText(cell, Qt::AlignLeft | Qt::AlignVCenter, QString(QLatin1Char(kGlyphs[i])));
    }
    return strip;
}

QList<qreal> StatusGlyphAdvances() {
    const QFontMetricsF metrics(LabelFont());
    QList<qreal> advances;
    for (int i = 0; i < StatusDigits::kGlyphCount; ++i)
        advances << metrics.horizontalAdvance(QLatin1Char(StatusDigits::kGlyphs[i]));
    return advances;
}

QString StatusFontProblem() {
    const QFontInfo found(LabelFont());
    // The game's own face, loaded from the file the program carries.
    if (found.family() != QLatin1String(StatusDigits::kFamily))
        return QStringLiteral("the status labels' font \"%1\" resolves to \"%2\"")
            .arg(QString::fromLatin1(StatusDigits::kFamily), found.family());
    if (!found.bold())
        return QStringLiteral("no bold face of \"%1\"").arg(found.family());
    return {};
}

QByteArray StatusAdvancesHeader(const QList<qreal>& advances) {
    QByteArray text = "// Written by quinarelle-artgen: the status strip's glyph advances in\n"
                      "// layout pixels, in strip order, measured in the labels' font.\n"
                      "#pragma once\n\n"
                      "inline constexpr double kStatusGlyphAdvances[] = {";
    for (qsizetype i = 0; i < advances.size(); ++i)
        text += (i ? ", " : "") + QByteArray::number(advances[i], 'g', 17);
    text += "};\n";
    return text;
}
