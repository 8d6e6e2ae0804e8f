#pragma once

#include <QImage>
#include <QList>
#include <QString>

// The glyph strip of the main window's status labels: white lettering on
// black, one cell per glyph (layout in src/pictures/StatusDigits.h), drawn in
// the labels' font at the given scale.
QImage StatusGlyphStrip(int scale);

// Each glyph's advance in layout pixels, in strip order, as the labels' font
// lays it out on this system.
QList<qreal> StatusGlyphAdvances();

// Empty when the labels' font resolves to the face the strip is made for
// (the bold of the game's typeface); otherwise why not.
QString StatusFontProblem();

// A C++ header holding StatusGlyphAdvances() for the label that paints the
// strip.
QByteArray StatusAdvancesHeader(const QList<qreal>& advances);
