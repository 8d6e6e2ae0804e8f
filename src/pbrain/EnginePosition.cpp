#include "EnginePosition.h"

#include <algorithm>
#include <cassert>

namespace quinarelle {

int EnginePosition::MarginIndex(Cell cell) {
    return cell.X == 0 ? cell.Y : kManagerBoardSize + cell.X;
}

CellState EnginePosition::At(Cell cell) const {
    assert(InManagerRange(cell.X, cell.Y));
    if (cell.X == 0 || cell.Y == 0)
        return margin_[MarginIndex(cell)];
    return board_(cell.X, cell.Y);
}

bool EnginePosition::IsOccupied(Cell cell) const {
    return At(cell) != csEmpty;
}

void EnginePosition::Place(Cell cell, CellState side) {
    assert(!IsOccupied(cell));
    assert(side == csHuman || side == csComputer);
    if (cell.X == 0 || cell.Y == 0)
        margin_[MarginIndex(cell)] = side;
    else
        board_(cell.X, cell.Y) = side;
    stones_.push_back({cell, side});
}

bool EnginePosition::Remove(Cell cell) {
    if (!IsOccupied(cell))
        return false;
    if (cell.X == 0 || cell.Y == 0)
        margin_[MarginIndex(cell)] = csEmpty;
    else
        board_(cell.X, cell.Y) = csEmpty;
    std::erase_if(stones_, [&](const PlacedStone& stone) { return stone.cell == cell; });
    return true;
}

void EnginePosition::Clear() {
    board_.Clear();
    margin_.fill(csEmpty);
    stones_.clear();
}

MoveContext EnginePosition::Context() const {
    MoveContext context;
    context.HumanFirst = !stones_.empty() && stones_.front().side == kOpponentSide;
    const auto opponentStones = std::ranges::count_if(
        stones_, [](const PlacedStone& stone) { return stone.side == kOpponentSide; });
    context.MoveCount = static_cast<std::uint16_t>(opponentStones);
    const auto latest = std::ranges::find_if(
        stones_.rbegin(), stones_.rend(),
        [](const PlacedStone& stone) { return stone.side == kOpponentSide; });
    if (latest != stones_.rend()) {
        context.LastX = latest->cell.X;
        context.LastY = latest->cell.Y;
    }
    return context;
}

} // namespace quinarelle
