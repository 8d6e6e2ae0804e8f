#include "NearestEmptyCell.h"

#include <algorithm>
#include <cstdlib>

namespace quinarelle {

namespace {

template <typename IsEmpty>
std::optional<Cell> NearestWhere(IsEmpty isEmpty, std::int32_t x, std::int32_t y) {
    // Walking the field row by row from the top-left and keeping the first
    // cell of the smallest ring visits the cells in ring order without
    // stepping off the field. 64-bit distances: (x, y) may be anything.
    std::optional<Cell> best;
    std::int64_t bestRing = 0;
    for (int cy = Board::FieldMin; cy <= Board::FieldMax; ++cy) {
        for (int cx = Board::FieldMin; cx <= Board::FieldMax; ++cx) {
            if (!isEmpty(cx, cy))
                continue;
            const std::int64_t ring = std::max(std::llabs(std::int64_t{cx} - x),
                                               std::llabs(std::int64_t{cy} - y));
            if (!best || ring < bestRing) {
                best = Cell{cx, cy};
                bestRing = ring;
            }
        }
    }
    return best;
}

} // namespace

std::optional<Cell> NearestEmptyCell(const Board& board, std::int32_t x, std::int32_t y) {
    return NearestWhere([&](int cx, int cy) { return board(cx, cy) == csEmpty; }, x, y);
}

std::optional<Cell> NearestEmptyCell(const ColumnWords& empty, std::int32_t x, std::int32_t y) {
    return NearestWhere([&](int cx, int cy) { return ((empty[cx] >> cy) & 1u) != 0; }, x, y);
}

} // namespace quinarelle
