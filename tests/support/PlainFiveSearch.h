#pragma once

// The five search cell by cell over the Board: every start cell of every
// scan, in loop order. The reference the mask search is checked and
// measured against.

#include "game/FiveSearch.h"

namespace quinarelle::reference {

std::optional<FiveCells> FindFive(const Board& board, int side);

} // namespace quinarelle::reference
