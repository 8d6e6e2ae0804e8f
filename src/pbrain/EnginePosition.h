#pragma once

#include "game/Board.h"
#include "game/FieldMasks.h"
#include "opponent/MoveChoice.h"

#include <array>
#include <bitset>
#include <optional>
#include <vector>

namespace quinarelle {

// A manager plays on N x N cells numbered 0..N-1, N from 15 to 20. The
// engine plays the computer's side, its opponent the human's.
inline constexpr int kSmallestBoard = 15;
inline constexpr int kLargestBoard = 20;
inline constexpr CellState kEngineSide = csComputer;
inline constexpr CellState kOpponentSide = csHuman;

struct PlacedStone {
    Cell cell;
    CellState side = csEmpty;
};

// The position a manager has given the engine, in the manager's cells.
//
// On 20 x 20 the manager's x,y is the game's own cell X,Y: the field is
// cells 1..19, and column 0 and row 0, which have no place in the game's
// Board, hold their stones in a margin record (occupied, never chosen). On
// a smaller board the whole board is the field: manager x,y is the game's
// X,Y = x+1,y+1, so 19 x 19 is exactly the game's field.
//
// A closed cell (field 3 of a BOARD line) is occupied by nobody's stone:
// never chosen, and neither side's in the analyses. The order of the
// stones is kept as well, because the move choice's context (who opened,
// the opponent's latest stone) depends on it.
class EnginePosition {
public:
    int Size() const { return size_; }
    bool InRange(Cell cell) const {
        return cell.X >= 0 && cell.X < size_ && cell.Y >= 0 && cell.Y < size_;
    }

    // All expect a cell in range.
    bool IsOccupied(Cell cell) const { return At(cell) != csEmpty || IsClosed(cell); }
    bool IsClosed(Cell cell) const { return closed_.test(Index(cell)); }
    CellState At(Cell cell) const;
    // Whether the engine may ever play there (on 20 x 20, not the margin).
    bool IsPlayable(Cell cell) const;

    // Both expect an unoccupied cell in range; Place a side of 1 or 2.
    void Place(Cell cell, CellState side);
    void Close(Cell cell);
    // Removes the stone on the cell; false when there is none (a closed
    // cell holds no stone).
    bool Remove(Cell cell);
    // Empties the board; with a size (15..20), a board of that size.
    void Clear();
    void Clear(int size);

    const std::vector<PlacedStone>& Stones() const { return stones_; }

    // The engine's move here, as the game's computer chooses it (on 20 x 20
    // without closed cells exactly the game's choice), its cell in the
    // manager's terms. Nothing when no playable cell is left.
    std::optional<MoveChoice> ChooseMove() const;

private:
    static std::size_t Index(Cell cell) {
        return static_cast<std::size_t>(cell.X * kLargestBoard + cell.Y);
    }
    int Offset() const { return size_ == kLargestBoard ? 0 : 1; }
    Cell ToField(Cell cell) const { return {cell.X + Offset(), cell.Y + Offset()}; }
    bool OnField(Cell cell) const;

    // What the game's move choice reads: the opponent opened the game when
    // the first stone is the opponent's; MoveCount counts the opponent's
    // stones, margin included; LastX/LastY is the opponent's latest stone
    // still on the board (the field's 0,0 when there is none).
    MoveContext Context() const;
    FieldShape Shape() const;

    int size_ = kLargestBoard;
    Board board_;
    std::array<CellState, kLargestBoard * kLargestBoard> margin_{};  // by Index, off-field cells only
    std::bitset<kLargestBoard * kLargestBoard> closed_;
    int closedOnField_ = 0;
    std::vector<PlacedStone> stones_;
};

} // namespace quinarelle
