#pragma once

#include <QImage>

// The glyph strip of the main window's status labels: white lettering on
// black, one cell per glyph (layout in src/widgets/StatusDigits.h), drawn in
// the labels' font at the given scale.
QImage StatusGlyphStrip(int scale);
