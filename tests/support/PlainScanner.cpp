#include "PlainScanner.h"

#include "opponent/CascadeTable.h"

#include <algorithm>
#include <cassert>

namespace quinarelle::reference {

namespace {

// A CellState as a bit, or no bit for a value that is not a side.
unsigned SideBit(int side) {
    return side == csHuman || side == csComputer ? 1u << side : 0u;
}

// The cell states (as bits 0..2) that meet a condition.
unsigned AcceptedStates(Condition condition, int side, int other) {
    constexpr unsigned anyState = 0b111;
    switch (condition) {
    case Condition::Side: return SideBit(side);
    case Condition::Empty: return 1u << csEmpty;
    case Condition::NotOther: return anyState & ~SideBit(other);
    case Condition::Computer: return 1u << csComputer;
    case Condition::NotHuman: return anyState & ~(1u << csHuman);
    }
    return 0;
}

// Stones are rare on a board, so a shape is rejected soonest by testing its
// stone cells first; the result does not depend on the order.
int TestPriority(Condition condition) {
    switch (condition) {
    case Condition::Side:
    case Condition::Computer: return 0;
    case Condition::Empty: return 1;
    case Condition::NotOther:
    case Condition::NotHuman: return 2;
    }
    return 3;
}

struct CellTest {
    int dX, dY;
    unsigned accepted;
    int priority;
};

struct ScanHit {
    int outer, inner;
};

// The first position, in loop order, whose cells all pass their tests.
// Every position in the spans keeps the whole shape on the field.
template <bool OuterIsX>
std::optional<ScanHit> ScanShapes(const Board& board, const CellTest* tests, int count, Span outer,
                                  Span inner) {
    const CellTest first = tests[0];
    for (int o = outer.First; o <= outer.Last; ++o) {
        for (int i = inner.First; i <= inner.Last; ++i) {
            const int x = OuterIsX ? o : i;
            const int y = OuterIsX ? i : o;
            assert(Board::InField(x + first.dX, y + first.dY));
            if (!((first.accepted >> board(x + first.dX, y + first.dY)) & 1u))
                continue;
            int t = 1;
            for (; t < count; ++t) {
                assert(Board::InField(x + tests[t].dX, y + tests[t].dY));
                if (!((tests[t].accepted >> board(x + tests[t].dX, y + tests[t].dY)) & 1u))
                    break;
            }
            if (t == count)
                return ScanHit{o, i};
        }
    }
    return std::nullopt;
}

std::optional<Cell> RunPass(const PatternPass& pass, const Board& board, int side, int other) {
    std::array<CellTest, PatternPass::MaxCells> tests{};
    for (int i = 0; i < pass.count; ++i) {
        const PatternCell& cell = pass.cells[i];
        tests[i] = {cell.dX, cell.dY, AcceptedStates(cell.condition, side, other),
                    TestPriority(cell.condition)};
    }
    std::stable_sort(tests.begin(), tests.begin() + pass.count,
                     [](const CellTest& a, const CellTest& b) { return a.priority < b.priority; });

    // A shape touching a cell off the field never matches, so the ranges are
    // cut down to the positions that keep it on the field; the positions
    // left are visited in the same order, so the first match is the same.
    const Span xs = ClipToField(pass, true);
    const Span ys = ClipToField(pass, false);
    const Span outer = pass.outerIsX ? xs : ys;
    const Span inner = pass.outerIsX ? ys : xs;

    const std::optional<ScanHit> hit =
        pass.outerIsX ? ScanShapes<true>(board, tests.data(), pass.count, outer, inner)
                      : ScanShapes<false>(board, tests.data(), pass.count, outer, inner);
    if (!hit)
        return std::nullopt;
    const int x = pass.outerIsX ? hit->outer : hit->inner;
    const int y = pass.outerIsX ? hit->inner : hit->outer;
    const PatternCell& chosen = pass.cells[pass.chosen];
    return Cell{x + chosen.dX, y + chosen.dY};
}

} // namespace

std::optional<Cell> RunPasses(std::span<const PatternPass> passes, const Board& board, int side,
                              int other) {
    for (const PatternPass& pass : passes)
        if (std::optional<Cell> cell = RunPass(pass, board, side, other))
            return cell;
    return std::nullopt;
}

std::optional<Cell> RunCascadeStep(const Board& board, int step, std::int32_t LastX) {
    assert(step >= 1 && step <= int(kCascade.size()));
    const CascadeStep& entry = kCascade[static_cast<std::size_t>(step - 1)];
    std::span<const PatternPass> passes = entry.passes;
    if (entry.firstPassNeedsOddLastX && (LastX & 1) == 0)
        passes = passes.subspan(1);
    return RunPasses(passes, board, entry.side, entry.other);
}

std::optional<MoveChoice> RunCascade(const Board& board, std::int32_t LastX) {
    for (int step = 1; step <= int(kCascade.size()); ++step)
        if (std::optional<Cell> cell = reference::RunCascadeStep(board, step, LastX))
            return MoveChoice{*cell, step};
    return std::nullopt;
}

std::optional<MoveChoice> ChooseComputerMove(const Board& board, const MoveContext& context) {
    return quinarelle::ChooseComputerMove(board, context, RunCascade);
}

} // namespace quinarelle::reference
