#pragma once

#include "pictures/GameFont.h"

// The lettering of the main window's status labels (clock, moves, won:lost)
// is drawn by the artwork generator into a strip of glyphs, one cell each,
// so that the window's first frame needs no font system: loading one costs
// more than everything else the frame draws. Shared by the generator, which
// draws the strip and measures its advances, and the label that paints from
// it.
namespace StatusDigits {

// The glyphs in the strip, in cell order.
inline constexpr char kGlyphs[] = "0123456789:";
inline constexpr int kGlyphCount = sizeof(kGlyphs) - 1;

// The labels' font: the game's own typeface (the generator refuses any
// other face), bold, at this pixel size.
inline constexpr const char* kFamily = GameFont::kFamily;
inline constexpr int kPixelSize = 13;

// A cell in layout pixels: the glyph's origin sits kPad from the cell's left
// edge, so bearings on either side stay inside the cell. The strip is as
// high as a label; each glyph is centred vertically on it the way a label
// centres its text.
inline constexpr int kCellWidth = 12;
inline constexpr int kPad = 2;
inline constexpr int kHeight = 13;

// The cell of a character; -1 when the strip has no glyph for it.
constexpr int CellOf(char c) {
    for (int i = 0; i < kGlyphCount; ++i)
        if (kGlyphs[i] == c)
            return i;
    return -1;
}

// A glyph's advance in layout pixels, as the artwork generator measured it
// in the labels' font when it drew the strip; 0 for a character the strip
// has no glyph for.
double Advance(char c);

} // namespace StatusDigits
