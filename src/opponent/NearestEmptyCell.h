#pragma once

#include "game/Board.h"

#include <cstdint>
#include <optional>

namespace quinarelle {

// The empty field cell nearest (x, y) in rings of growing distance, ring d
// being the cells whose larger coordinate distance from (x, y) is d; within
// a ring, row by row from the top and, within a row, from the left. (x, y)
// itself may lie off the field. Nothing when the field is full.
std::optional<Cell> NearestEmptyCell(const Board& board, std::int32_t x, std::int32_t y);

} // namespace quinarelle
