#pragma once

#include "game/Board.h"
#include "game/FieldMasks.h"

#include <cstdint>
#include <optional>

namespace quinarelle {

// The empty field cell nearest (x, y) in rings of growing distance, ring d
// being the cells whose larger coordinate distance from (x, y) is d; within
// a ring, row by row from the top and, within a row, from the left. (x, y)
// itself may lie off the field. Nothing when the field is full.
std::optional<Cell> NearestEmptyCell(const Board& board, std::int32_t x, std::int32_t y);

// The same over the cells of a column mask (bit Y of word X: cell (X, Y)
// counts as empty), for a field whose empty cells are not the Board's alone.
std::optional<Cell> NearestEmptyCell(const ColumnWords& empty, std::int32_t x, std::int32_t y);

} // namespace quinarelle
