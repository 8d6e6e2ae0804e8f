#pragma once

#include "game/Board.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace quinarelle::testing {

// Stones written as a list of "h5,7 c9,7": h a human stone, c a computer
// stone, at (X, Y). A malformed list throws std::invalid_argument.
void PlaceStones(Board& board, std::string_view stones);
Board BoardFromStones(std::string_view stones);

// A picture of rows of '.', 'h' and 'c', its first character at (left, top).
Board BoardFromPicture(int left, int top, std::initializer_list<std::string_view> rows);

// The field filled by repeating a small picture, its first character at
// (1, 1).
Board FieldTiledWith(std::initializer_list<std::string_view> tile);

// "9,7", or "none" for no cell.
std::string CellText(const std::optional<Cell>& cell);

} // namespace quinarelle::testing
