#include "EnginePosition.h"

#include <algorithm>
#include <cassert>

namespace quinarelle {

bool EnginePosition::OnField(Cell cell) const {
    const Cell field = ToField(cell);
    return Board::InField(field.X, field.Y);
}

bool EnginePosition::IsPlayable(Cell cell) const {
    return InRange(cell) && OnField(cell);
}

CellState EnginePosition::At(Cell cell) const {
    assert(InRange(cell));
    if (!OnField(cell))
        return margin_[Index(cell)];
    const Cell field = ToField(cell);
    return board_(field.X, field.Y);
}

void EnginePosition::Place(Cell cell, CellState side) {
    assert(InRange(cell) && !IsOccupied(cell));
    assert(side == csHuman || side == csComputer);
    if (!OnField(cell)) {
        margin_[Index(cell)] = side;
    } else {
        const Cell field = ToField(cell);
        board_(field.X, field.Y) = side;
    }
    stones_.push_back({cell, side});
}

void EnginePosition::Close(Cell cell) {
    assert(InRange(cell) && !IsOccupied(cell));
    closed_.set(Index(cell));
    if (OnField(cell))
        ++closedOnField_;
}

bool EnginePosition::Remove(Cell cell) {
    if (At(cell) == csEmpty)
        return false;
    if (!OnField(cell)) {
        margin_[Index(cell)] = csEmpty;
    } else {
        const Cell field = ToField(cell);
        board_(field.X, field.Y) = csEmpty;
    }
    std::erase_if(stones_, [&](const PlacedStone& stone) { return stone.cell == cell; });
    return true;
}

void EnginePosition::Clear() {
    board_.Clear();
    margin_.fill(csEmpty);
    closed_.reset();
    closedOnField_ = 0;
    stones_.clear();
}

void EnginePosition::Clear(int size) {
    assert(size >= kSmallestBoard && size <= kLargestBoard);
    Clear();
    size_ = size;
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
        const Cell field = ToField(latest->cell);
        context.LastX = field.X;
        context.LastY = field.Y;
    }
    return context;
}

FieldShape EnginePosition::Shape() const {
    FieldShape shape;
    shape.size = size_ == kLargestBoard ? Board::FieldMax : size_;
    for (int x = 0; x < size_; ++x)
        for (int y = 0; y < size_; ++y)
            if (closed_.test(Index({x, y})) && OnField({x, y})) {
                const Cell field = ToField({x, y});
                shape.closed[field.X] |= ColumnBits{1} << field.Y;
            }
    return shape;
}

std::optional<MoveChoice> EnginePosition::ChooseMove() const {
    // The game's own call where the position is one the game can have.
    auto choice = size_ == kLargestBoard && closedOnField_ == 0
                            ? ChooseComputerMove(board_, Context())
                            : ChooseComputerMove(board_, Context(), Shape());
    if (!choice)
        return std::nullopt;
    choice->cell = {choice->cell.X - Offset(), choice->cell.Y - Offset()};
    return choice;
}

} // namespace quinarelle
