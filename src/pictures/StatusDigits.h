#pragma once

// The lettering of the main window's status labels (clock, moves, won:lost)
// is drawn by the artwork generator into a strip of glyphs, one cell each,
// so that the window's first frame needs no font system: loading one costs
// more than everything else the frame draws. Shared by the generator, which
// draws the strip, and the label that paints from it.
namespace StatusDigits {

// The glyphs in the strip, in cell order.
inline constexpr char kGlyphs[] = "0123456789:";
inline constexpr int kGlyphCount = sizeof(kGlyphs) - 1;

// The labels' font: Arial (or its metric-compatible stand-in), bold, at this
// pixel size.
inline constexpr const char* kFamily = "Arial";
inline constexpr int kPixelSize = 13;

// A cell in layout pixels: the glyph's origin sits kPad from the cell's left
// edge, so bearings on either side stay inside the cell. The strip is as
// high as a label; each glyph is centred vertically on it the way a label
// centres its text.
inline constexpr int kCellWidth = 12;
inline constexpr int kPad = 2;
inline constexpr int kHeight = 13;

// Advances in font units of a 2048-unit em, shared by Arial and the faces
// metric-compatible with it: every digit has the same (tabular) advance.
inline constexpr int kUnitsPerEm = 2048;
inline constexpr int kDigitAdvance = 1139;
inline constexpr int kColonAdvance = 682;

// The cell of a character; -1 when the strip has no glyph for it.
constexpr int CellOf(char c) {
    for (int i = 0; i < kGlyphCount; ++i)
        if (kGlyphs[i] == c)
            return i;
    return -1;
}

// A character's advance in layout pixels.
constexpr double Advance(char c) {
    return double(c == ':' ? kColonAdvance : kDigitAdvance) * kPixelSize / kUnitsPerEm;
}

} // namespace StatusDigits
