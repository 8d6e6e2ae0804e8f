#include "PlainFiveSearch.h"

namespace quinarelle::reference {

namespace {

// One scan: the step from a start cell to the next cell of its five, and
// the start cells' ranges, the outer loop's first. Every cell a scan looks
// at lies within 1..25, inside the Board.
struct FiveScan {
    int dX, dY;
    bool outerIsX;
    int outerFirst, outerLast;
    int innerFirst, innerLast;
};

// Rows before columns before rising before falling diagonals, and within a
// scan the lowest start first: this order decides which five blinks when
// there is more than one.
constexpr FiveScan kFiveScans[] = {
    {+1, 0, false, 1, 25, 1, 21},   // along X: Y outer, X inner
    {0, +1, true, 1, 25, 1, 21},    // along Y: X outer, Y inner
    {+1, -1, true, 1, 21, 5, 25},   // rising diagonal
    {+1, +1, true, 1, 21, 1, 21},   // falling diagonal
};

bool FiveFrom(const Board& board, int side, int x, int y, int dX, int dY) {
    for (int k = 0; k < 5; ++k)
        if (board(x + k * dX, y + k * dY) != side)
            return false;
    return true;
}

} // namespace

std::optional<FiveCells> FindFive(const Board& board, int side) {
    for (const FiveScan& scan : kFiveScans) {
        for (int outer = scan.outerFirst; outer <= scan.outerLast; ++outer) {
            for (int inner = scan.innerFirst; inner <= scan.innerLast; ++inner) {
                const int x = scan.outerIsX ? outer : inner;
                const int y = scan.outerIsX ? inner : outer;
                if (!FiveFrom(board, side, x, y, scan.dX, scan.dY))
                    continue;
                FiveCells cells;
                for (int k = 0; k < 5; ++k)
                    cells[k] = Cell{x + k * scan.dX, y + k * scan.dY};
                return cells;
            }
        }
    }
    return std::nullopt;
}

} // namespace quinarelle::reference
