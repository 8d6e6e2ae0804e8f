/*
 * Turns short texts into board positions for tests, and a cell back into text. The stone list and
 * the row pictures both go through StoneFromLetter and end in Put, which checks the coordinates
 * before writing. Bad input throws std::invalid_argument; PlaceStones works directly on the
 * caller's board, so stones ahead of the bad one stay placed.
 */
#include "BoardText.h"

#include <charconv>
#include <stdexcept>
#include <vector>

namespace quinarelle::testing {

namespace {

CellState StoneFromLetter(char letter) {
    switch (letter) {
    case '.': return csEmpty;
    case 'h': return csHuman;
    case 'c': return csComputer;
    default: throw std::invalid_argument("unknown stone letter '" + std::string(1, letter) + "'");
    }
}

// from_chars stops at the first character that is not part of the number, so the end check is what
// refuses "5x". Empty text fails too, while a minus sign parses and is left to Put's range check.
int ParseNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size())
        throw std::invalid_argument("bad coordinate '" + std::string(text) + "'");
    return value;
}

// Overwrites whatever the cell held, so the last of several stones on one cell wins.
void Put(Board& board, int x, int y, CellState stone) {
    if (!Board::InBoard(x, y))
        throw std::invalid_argument("stone outside the board");
    board(x, y) = stone;
}

} // namespace

void PlaceStones(Board& board, std::string_view stones) {
    std::size_t pos = 0;
    while (pos < stones.size()) {
        if (stones[pos] == ' ') {
            ++pos;
            continue;
        }
        std::size_t end = stones.find(' ', pos);
        if (end == std::string_view::npos)
            end = stones.size();
        const std::string_view token = stones.substr(pos, end - pos);
        const std::size_t comma = token.find(',');
        // The shortest stone, "h5,7", has four characters.
        if (token.size() < 4 || comma == std::string_view::npos)
            throw std::invalid_argument("bad stone '" + std::string(token) + "'");
        // In "h12,7" the comma is at 3, so X is the two characters from 1 and Y is all that
        // follows the comma.
        Put(board, ParseNumber(token.substr(1, comma - 1)), ParseNumber(token.substr(comma + 1)),
            StoneFromLetter(token[0]));
        pos = end;
    }
}

Board BoardFromStones(std::string_view stones) {
    Board board;
    PlaceStones(board, stones);
    return board;
}

Board BoardFromPicture(int left, int top, std::initializer_list<std::string_view> rows) {
    Board board;
    int y = top;
    for (std::string_view row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i)
            Put(board, left + static_cast<int>(i), y, StoneFromLetter(row[i]));
        ++y;
    }
    return board;
}

Board FieldTiledWith(std::initializer_list<std::string_view> tile) {
    const std::vector<std::string_view> rows(tile);
    Board board;
    for (int y = Board::FieldMin; y <= Board::FieldMax; ++y) {
        // Coordinates start at 1 and indexes at 0: with three rows, y = 1 and y = 4 both take row
        // 0. The tile needs at least one row and no empty rows, or the remainder would divide by
        // zero.
        const std::string_view row = rows[(y - 1) % rows.size()];
        for (int x = Board::FieldMin; x <= Board::FieldMax; ++x)
            Put(board, x, y, StoneFromLetter(row[(x - 1) % row.size()]));
    }
    return board;
}

std::string CellText(const std::optional<Cell>& cell) {
    if (!cell)
        return "none";
    return std::to_string(cell->X) + "," + std::to_string(cell->Y);
}

} // namespace quinarelle::testing
