#include "StatusDigits.h"

// Written by the artwork generator beside the strip.
#include "StatusDigitAdvances.h"

#include <iterator>

static_assert(std::size(kStatusGlyphAdvances) == StatusDigits::kGlyphCount,
              "the generated advances must have one entry per glyph of the strip");

double StatusDigits::Advance(char c) {
    const int cell = CellOf(c);
    return cell < 0 ? 0.0 : kStatusGlyphAdvances[cell];
}
