#include "MoveChoice.h"

#include "Analyses.h"
#include "NearestEmptyCell.h"

#include <array>

namespace quinarelle {

namespace {

using CascadeStep = std::optional<Cell> (*)(const Board&, std::int32_t LastX);

constexpr int H = csHuman;
constexpr int C = csComputer;

// The priority order of the analyses: the computer's own five first, then
// blocking the human's threes and fours, gaps and corners, then building
// the computer's lines. Step n of the cascade is entry n - 1.
constexpr std::array<CascadeStep, 24> kCascade = {
    [](const Board& b, std::int32_t) { return Analiz4Hor(b, C, H); },     // 1
    [](const Board& b, std::int32_t) { return Analiz4Ver(b, C, H); },     // 2
    [](const Board& b, std::int32_t) { return Analiz4Diag(b, C, H); },    // 3
    [](const Board& b, std::int32_t) { return Analiz3Hor(b, H, C); },     // 4
    [](const Board& b, std::int32_t) { return Analiz3Ver(b, H, C); },     // 5
    [](const Board& b, std::int32_t) { return Analiz3Diag(b, H, C); },    // 6
    [](const Board& b, std::int32_t) { return Analiz4Hor(b, H, C); },     // 7
    [](const Board& b, std::int32_t) { return Analiz4Ver(b, H, C); },     // 8
    [](const Board& b, std::int32_t) { return Analiz4Diag(b, H, C); },    // 9
    [](const Board& b, std::int32_t) { return RazryvHor(b, H, C); },      // 10
    [](const Board& b, std::int32_t) { return RazryvVer(b, H, C); },      // 11
    [](const Board& b, std::int32_t) { return RazryvDiag(b, H, C); },     // 12
    [](const Board& b, std::int32_t) { return Ugolok(b, H, C); },         // 13
    [](const Board& b, std::int32_t) { return RazryvHor(b, C, H); },      // 14
    [](const Board& b, std::int32_t) { return RazryvVer(b, C, H); },      // 15
    [](const Board& b, std::int32_t) { return RazryvDiag(b, C, H); },     // 16
    [](const Board& b, std::int32_t) { return Analiz3Hor(b, C, H); },     // 17
    [](const Board& b, std::int32_t) { return Analiz3Ver(b, C, H); },     // 18
    [](const Board& b, std::int32_t) { return Analiz3Diag(b, C, H); },    // 19
    [](const Board& b, std::int32_t) { return Ugolok(b, C, H); },         // 20
    [](const Board& b, std::int32_t) { return Analiz2Hor(b); },           // 21
    [](const Board& b, std::int32_t) { return Analiz2Ver(b); },           // 22
    [](const Board& b, std::int32_t) { return Analiz2Diag(b); },          // 23
    [](const Board& b, std::int32_t LastX) { return Analiz1(b, LastX); }, // 24
};

// The opening cell for this call, if an opening rule applies. A position
// set up from outside may already hold a stone there; then the cascade
// decides instead.
std::optional<Cell> OpeningCell(const Board& board, const MoveContext& context) {
    std::optional<Cell> cell;
    if (context.HumanFirst && context.MoveCount == 1)
        cell = board(11, 11) == csEmpty ? Cell{11, 11} : Cell{10, 11};
    else if (!context.HumanFirst && context.MoveCount == 0)
        cell = Cell{10, 10};
    if (cell && board(cell->X, cell->Y) != csEmpty)
        return std::nullopt;
    return cell;
}

} // namespace

std::optional<MoveChoice> ChooseComputerMove(const Board& board, const MoveContext& context) {
    if (std::optional<Cell> cell = OpeningCell(board, context))
        return MoveChoice{*cell, kOpeningStep};

    for (std::size_t i = 0; i < kCascade.size(); ++i)
        if (std::optional<Cell> cell = kCascade[i](board, context.LastX))
            return MoveChoice{*cell, static_cast<int>(i) + 1};

    // Nothing to extend (e.g. the human placed the game's first stone while
    // the computer was set to open): play next to the human's stone rather
    // than on it.
    if (std::optional<Cell> cell = NearestEmptyCell(board, context.LastX, context.LastY))
        return MoveChoice{*cell, kFallbackStep};
    return std::nullopt;
}

} // namespace quinarelle
