#pragma once

#include <cstdint>

namespace quinarelle {

// What one cell of the board holds. Routines that serve either side take
// the side's value (1 or 2) as a plain int.
enum CellState : std::uint8_t {
    csEmpty = 0,
    csHuman = 1,
    csComputer = 2,
};

// A cell of the board: X is the column (left to right), Y the row (top to
// bottom).
struct Cell {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    friend bool operator==(const Cell&, const Cell&) = default;
};

} // namespace quinarelle
