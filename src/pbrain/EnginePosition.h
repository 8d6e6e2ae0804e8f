#pragma once

#include "game/Board.h"
#include "opponent/MoveChoice.h"

#include <array>
#include <vector>

namespace quinarelle {

// A gomoku manager plays on 20 x 20 cells numbered 0..19; its x,y are our
// X,Y. The engine plays the computer's side, its opponent the human's.
inline constexpr int kManagerBoardSize = 20;
inline constexpr CellState kEngineSide = csComputer;
inline constexpr CellState kOpponentSide = csHuman;

struct PlacedStone {
    Cell cell;
    CellState side = csEmpty;
};

// The position a manager has given the engine. Field cells (1..19) live in
// the game's Board, which is what the move choice reads. Column 0 and row 0
// have no place in the Board, so their stones are kept in a margin record:
// occupied, outside the field, never chosen. The order of the stones is
// kept as well, because the move choice's context (who opened, the
// opponent's latest stone) depends on it.
class EnginePosition {
public:
    static constexpr bool InManagerRange(int x, int y) {
        return x >= 0 && x < kManagerBoardSize && y >= 0 && y < kManagerBoardSize;
    }

    // Both expect a cell in the manager's range.
    bool IsOccupied(Cell cell) const;
    CellState At(Cell cell) const;

    // Expects an empty cell in the manager's range and a side of 1 or 2.
    void Place(Cell cell, CellState side);
    // Removes the stone on the cell; false when there is none.
    bool Remove(Cell cell);
    void Clear();

    const Board& FieldBoard() const { return board_; }
    const std::vector<PlacedStone>& Stones() const { return stones_; }

    // What the game's move choice reads: the opponent opened the game when
    // the first stone is the opponent's; MoveCount counts the opponent's
    // stones, margin included; LastX/LastY is the opponent's latest stone
    // still on the board (0,0 when there is none).
    MoveContext Context() const;

private:
    static int MarginIndex(Cell cell);

    Board board_;
    // Column 0 (index y) followed by row 0 (index 20 + x, x >= 1).
    std::array<CellState, 2 * kManagerBoardSize> margin_{};
    std::vector<PlacedStone> stones_;
};

} // namespace quinarelle
