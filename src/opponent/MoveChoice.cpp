#include "MoveChoice.h"

#include "CascadeTable.h"
#include "CompiledPass.h"
#include "NearestEmptyCell.h"

#include <array>
#include <cassert>
#include <utility>

namespace quinarelle {

namespace {

template <std::size_t Step>
std::optional<Cell> RunStep(const FieldMasks& masks, std::int32_t LastX) {
    constexpr CascadeStep step = kCascade[Step];
    static_assert(step.other == (step.side == csHuman ? csComputer : csHuman));
    const std::size_t firstPass = step.firstPassNeedsOddLastX && (LastX & 1) == 0 ? 1 : 0;
    return compiled::RunPasses<compiled::CascadeStepPasses<Step>, step.side>(masks, firstPass);
}

// The centre of a square field of `size` cells from 1: 10 on the game's
// field, the upper left of the four middle cells on an even size.
constexpr int FieldCentre(int size) {
    return (size + 1) / 2;
}

// The opening cell for this call, if an opening rule applies: the centre
// when the computer opens, the cell below right of it (or, taken, the one
// below) for the computer's first answer. A position set up from outside
// may already hold a stone there; then the cascade decides instead.
template <typename IsEmpty>
std::optional<Cell> OpeningCell(int centre, const MoveContext& context, IsEmpty isEmpty) {
    std::optional<Cell> cell;
    if (context.HumanFirst && context.MoveCount == 1)
        cell = isEmpty(centre + 1, centre + 1) ? Cell{centre + 1, centre + 1} : Cell{centre, centre + 1};
    else if (!context.HumanFirst && context.MoveCount == 0)
        cell = Cell{centre, centre};
    if (cell && !isEmpty(cell->X, cell->Y))
        return std::nullopt;
    return cell;
}

std::optional<MoveChoice> StepChoice(const std::optional<Cell>& cell, std::size_t step) {
    if (!cell)
        return std::nullopt;
    return MoveChoice{*cell, static_cast<int>(step) + 1};
}

std::optional<MoveChoice> RunCascadeOn(const FieldMasks& masks, std::int32_t LastX) {
    return [&]<std::size_t... Step>(std::index_sequence<Step...>) {
        std::optional<MoveChoice> choice;
        (void)((choice = StepChoice(RunStep<Step>(masks, LastX), Step)).has_value() || ...);
        return choice;
    }(std::make_index_sequence<kCascade.size()>{});
}

} // namespace

std::optional<MoveChoice> RunCascade(const Board& board, std::int32_t LastX) {
    return RunCascadeOn(MasksOf(board), LastX);
}

std::optional<Cell> RunCascadeStep(const Board& board, int step, std::int32_t LastX) {
    using StepRunner = std::optional<Cell> (*)(const FieldMasks&, std::int32_t);
    static constexpr auto runners = []<std::size_t... Step>(std::index_sequence<Step...>) {
        return std::array<StepRunner, sizeof...(Step)>{&RunStep<Step>...};
    }(std::make_index_sequence<kCascade.size()>{});
    assert(step >= 1 && step <= int(runners.size()));
    return runners[static_cast<std::size_t>(step - 1)](MasksOf(board), LastX);
}

std::optional<MoveChoice> ChooseComputerMove(const Board& board, const MoveContext& context,
                                             CascadeRunner cascade) {
    const auto isEmpty = [&](int x, int y) { return board(x, y) == csEmpty; };
    if (std::optional<Cell> cell = OpeningCell(FieldCentre(Board::FieldMax), context, isEmpty))
        return MoveChoice{*cell, kOpeningStep};

    if (std::optional<MoveChoice> choice = cascade(board, context.LastX))
        return choice;

    // Nothing to extend (e.g. the human placed the game's first stone while
    // the computer was set to open): play next to the human's stone rather
    // than on it.
    if (std::optional<Cell> cell = NearestEmptyCell(board, context.LastX, context.LastY))
        return MoveChoice{*cell, kFallbackStep};
    return std::nullopt;
}

std::optional<MoveChoice> ChooseComputerMove(const Board& board, const MoveContext& context,
                                             const FieldShape& shape) {
    const FieldMasks masks = MasksOf(board, shape);
    const auto isEmpty = [&](int x, int y) { return ((masks.empty[x] >> y) & 1u) != 0; };
    if (std::optional<Cell> cell = OpeningCell(FieldCentre(shape.size), context, isEmpty))
        return MoveChoice{*cell, kOpeningStep};
    if (std::optional<MoveChoice> choice = RunCascadeOn(masks, context.LastX))
        return choice;
    if (std::optional<Cell> cell = NearestEmptyCell(masks.empty, context.LastX, context.LastY))
        return MoveChoice{*cell, kFallbackStep};
    return std::nullopt;
}

} // namespace quinarelle
