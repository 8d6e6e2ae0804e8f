#include "Swap2Opening.h"

#include "ProtocolText.h"

namespace quinarelle {

namespace {

// The stones on a fresh board of the same size, black's being the engine's
// when engineBlack.
void SetUp(EnginePosition& position, std::span<const Cell> stones, bool engineBlack) {
    position.Clear(position.Size());
    for (std::size_t i = 0; i < stones.size(); ++i) {
        const bool black = i % 2 == 0;
        position.Place(stones[i], black == engineBlack ? kEngineSide : kOpponentSide);
    }
}

std::optional<std::string> PlaceThree(EnginePosition& position) {
    std::vector<Cell> placed;
    std::string answer;
    for (int i = 0; i < 3; ++i) {
        SetUp(position, placed, i % 2 == 0);
        const auto choice = position.ChooseMove();
        if (!choice)
            return std::nullopt;
        placed.push_back(choice->cell);
        answer += (i ? " " : "") + CellText(choice->cell);
    }
    SetUp(position, placed, true);
    return answer;
}

} // namespace

std::optional<std::string> AnswerSwap2(EnginePosition& position, std::span<const Cell> stones) {
    if (stones.empty())
        return PlaceThree(position);

    SetUp(position, stones, true);
    const auto black = position.ChooseMove();
    if (black && black->step >= kFirstOwnLineStep && black->step <= kLastOwnLineStep)
        return "SWAP";

    SetUp(position, stones, false);
    const auto white = position.ChooseMove();
    if (!white)
        return std::nullopt;
    position.Place(white->cell, kEngineSide);
    return CellText(white->cell);
}

} // namespace quinarelle
