#pragma once

#include "PatternPass.h"

namespace quinarelle {

// The passes of every analysis, in the order they run. Ranges are those of
// the first cell of the window (a corner's candidate cell), inclusive; the
// range written first is the outer loop. Letters: S the side's stone,
// E empty, o not the other side's, C a computer stone, h not a human stone.
//
// Some ranges let a window reach past the playing field (up to index 27 or
// 28); such a window never matches and is not read.

// Runs of four: complete the run at its empty end, after the four first.
inline constexpr PatternPass kAnaliz4HorPasses[] = {
    LinePass(kAlongX, "S S S S E", 4, YRange{1, 25}, XRange{1, 22}),
    LinePass(kAlongX, "E S S S S", 0, YRange{1, 25}, XRange{1, 22}),
};
inline constexpr PatternPass kAnaliz4VerPasses[] = {
    LinePass(kAlongY, "S S S S E", 4, XRange{1, 26}, YRange{1, 21}),
    LinePass(kAlongY, "E S S S S", 0, XRange{1, 26}, YRange{1, 20}),
};
inline constexpr PatternPass kAnaliz4DiagPasses[] = {
    LinePass(kRising, "S S S S E", 4, XRange{1, 22}, YRange{5, 25}),
    LinePass(kRising, "E S S S S", 0, XRange{1, 23}, YRange{5, 25}),
    LinePass(kFalling, "S S S S E", 4, XRange{1, 22}, YRange{1, 22}),
    LinePass(kFalling, "E S S S S", 0, XRange{1, 22}, YRange{1, 23}),
};

// Runs of three whose far end is not the other side's.
inline constexpr PatternPass kAnaliz3HorPasses[] = {
    LinePass(kAlongX, "o S S S E", 4, YRange{1, 25}, XRange{1, 22}),
    LinePass(kAlongX, "E S S S o", 0, YRange{1, 25}, XRange{1, 22}),
};
inline constexpr PatternPass kAnaliz3VerPasses[] = {
    LinePass(kAlongY, "o S S S E", 4, XRange{1, 25}, YRange{1, 22}),
    LinePass(kAlongY, "E S S S o", 0, XRange{1, 25}, YRange{1, 22}),
};
inline constexpr PatternPass kAnaliz3DiagPasses[] = {
    LinePass(kRising, "o S S S E", 4, XRange{1, 22}, YRange{5, 26}),
    LinePass(kRising, "E S S S o", 0, XRange{1, 22}, YRange{5, 26}),
    LinePass(kFalling, "o S S S E", 4, XRange{1, 22}, YRange{1, 24}),
    LinePass(kFalling, "E S S S o", 0, XRange{1, 22}, YRange{1, 24}),
};

// Broken threes: the gap after the first stone over the whole range, then
// the gap before the last one.
inline constexpr PatternPass kRazryvHorPasses[] = {
    LinePass(kAlongX, "o S E S S o", 2, YRange{1, 25}, XRange{1, 21}),
    LinePass(kAlongX, "o S S E S o", 3, YRange{1, 25}, XRange{1, 21}),
};
inline constexpr PatternPass kRazryvVerPasses[] = {
    LinePass(kAlongY, "o S E S S", 2, XRange{1, 26}, YRange{1, 20}),
    LinePass(kAlongY, "o S S E S", 3, XRange{1, 26}, YRange{1, 21}),
};
inline constexpr PatternPass kRazryvDiagPasses[] = {
    LinePass(kRising, "o S E S S o", 2, XRange{1, 21}, YRange{6, 26}),
    LinePass(kRising, "o S S E S o", 3, XRange{1, 21}, YRange{6, 26}),
    LinePass(kFalling, "o S E S S o", 2, XRange{1, 21}, YRange{1, 20}),
    LinePass(kFalling, "o S S E S o", 3, XRange{1, 21}, YRange{1, 20}),
};

// Corners: an empty candidate with the side's stones on three of its four
// sides; the side left open is not looked at.
inline constexpr PatternPass kUgolokPasses[] = {
    CornerPass({{{-1, 0}, {0, -1}, {0, +1}}}, YRange{2, 25}, XRange{2, 26}),   // open right
    CornerPass({{{+1, 0}, {0, -1}, {0, +1}}}, YRange{2, 24}, XRange{1, 25}),   // open left
    CornerPass({{{-1, 0}, {+1, 0}, {0, +1}}}, YRange{1, 25}, XRange{2, 25}),   // open above
    CornerPass({{{-1, 0}, {+1, 0}, {0, -1}}}, YRange{2, 25}, XRange{2, 26}),   // open below
};

// The computer's own pairs, extended to three. The windows are not mirror
// images of one another.
inline constexpr PatternPass kAnaliz2HorPasses[] = {
    LinePass(kAlongX, "h h C C E", 4, YRange{1, 25}, XRange{1, 21}),
    LinePass(kAlongX, "E C C h h", 0, YRange{1, 25}, XRange{1, 22}),
};
inline constexpr PatternPass kAnaliz2VerPasses[] = {
    LinePass(kAlongY, "E C C h h", 0, XRange{1, 26}, YRange{1, 21}),
    LinePass(kAlongY, "C C E h", 2, XRange{1, 26}, YRange{2, 22}),
};
inline constexpr PatternPass kAnaliz2DiagPasses[] = {
    LinePass(kRising, "h C C E h", 3, XRange{1, 22}, YRange{5, 25}),
    LinePass(kRising, "h E C C h", 1, XRange{1, 23}, YRange{5, 25}),
    LinePass(kFalling, "h C C E h", 3, XRange{1, 22}, YRange{1, 22}),
    LinePass(kFalling, "h h E C C", 2, XRange{1, 22}, YRange{1, 21}),
};

// A single computer stone, extended right (only when the human's last
// column is odd, so this pass comes first and may be skipped), left, up,
// down.
inline constexpr PatternPass kAnaliz1Passes[] = {
    LinePass(kAlongX, "C E h", 1, XRange{1, 24}, YRange{1, 25}),
    LinePass(kAlongX, "h E C", 1, XRange{1, 22}, YRange{1, 25}),
    LinePass(kAlongY, "h E C", 1, XRange{1, 26}, YRange{1, 23}),
    LinePass(kAlongY, "C E h", 1, XRange{1, 26}, YRange{1, 23}),
};

} // namespace quinarelle
