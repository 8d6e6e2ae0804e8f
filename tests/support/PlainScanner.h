#pragma once

// The plain pattern scanner: each pass's shape tested cell by cell at every
// position of its ranges, in loop order. It reads the same pass tables and
// cascade as the compiled form and is kept as the reference that form is
// checked and measured against.

#include "opponent/MoveChoice.h"
#include "opponent/PatternPass.h"

#include <optional>
#include <span>

namespace quinarelle::reference {

// Runs the passes in order and returns the cell chosen by the first match,
// or nothing. A cell outside the playing field meets no condition, so the
// shapes that touch one are skipped; nothing outside the field is read.
// `side` and `other` are CellState values (1 or 2); C and h ignore them.
std::optional<Cell> RunPasses(std::span<const PatternPass> passes, const Board& board, int side,
                              int other);

// One step of the cascade (1..24) on its own, the cascade and the whole
// move choice, on the plain scanner.
std::optional<Cell> RunCascadeStep(const Board& board, int step, std::int32_t LastX);
std::optional<MoveChoice> RunCascade(const Board& board, std::int32_t LastX);
std::optional<MoveChoice> ChooseComputerMove(const Board& board, const MoveContext& context);

} // namespace quinarelle::reference
