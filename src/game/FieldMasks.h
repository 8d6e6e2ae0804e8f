#pragma once

#include "Board.h"

#include <array>
#include <cstdint>

namespace quinarelle {

// One column of the playing field as bits: bit Y is the cell (X, Y), for
// Y = 1..19. Bits 0 and 20..31 are never set.
using ColumnBits = std::uint32_t;

// Column words indexed by X. Only X = 1..19 can have bits: the words
// around them stay zero, so a scan may read a few columns past the field's
// edge and find no cell there.
using ColumnWords = std::array<ColumnBits, 32>;

// The rows of the playing field, as a column word.
inline constexpr ColumnBits kFieldRows =
    ((ColumnBits{1} << (Board::FieldMax + 1)) - 1) & ~((ColumnBits{1} << Board::FieldMin) - 1);

// The field cells holding the side's stones (1 or 2; any other value has
// none). Cells off the field are left out whatever they hold.
ColumnWords SideColumns(const Board& board, int side);

// The bit-per-cell form of the field that the computer's pattern passes
// read: for each cell condition, the field cells that meet it. Built from
// the Board in one go, a few hundred instructions.
struct FieldMasks {
    ColumnWords human{};
    ColumnWords computer{};
    ColumnWords empty{};
    ColumnWords notHuman{};      // empty or a computer stone
    ColumnWords notComputer{};   // empty or a human stone
};

FieldMasks MasksOf(const Board& board);

// A field other than the game's own, for the console engine: the square of
// cells 1..size both ways (size 1..19; 19 is the game's field) and the
// cells closed on it. A closed cell is occupied by nobody's stone: it is
// neither empty nor a stone of either side. Cells beyond the square meet
// no condition at all, as the cells beyond the game's field do.
struct FieldShape {
    int size = Board::FieldMax;
    ColumnWords closed{};
};

// The masks of the board's stones on that field. With the default shape,
// the same as MasksOf(board).
FieldMasks MasksOf(const Board& board, const FieldShape& shape);

} // namespace quinarelle
