#pragma once

#include "game/Board.h"
#include "game/FieldMasks.h"
#include "game/MoveContext.h"

#include <optional>

namespace quinarelle {

// How the cell was found: 0 an opening rule, 1..24 the cascade step that
// matched, 25 the nearest-empty-cell fallback.
struct MoveChoice {
    Cell cell;
    int step = 0;
};

inline constexpr int kOpeningStep = 0;
inline constexpr int kFallbackStep = 25;

// The 24-step cascade alone, for the human's last column LastX: the first
// step that matches with its cell, or nothing.
using CascadeRunner = std::optional<MoveChoice> (*)(const Board& board, std::int32_t LastX);

// The cascade's passes compiled to word operations on the field's bit
// masks, built once per call. What the game and the console engine use.
std::optional<MoveChoice> RunCascade(const Board& board, std::int32_t LastX);

// Step `step` (1..24) of the compiled cascade on its own, whether or not an
// earlier step would match: its cell, or nothing.
std::optional<Cell> RunCascadeStep(const Board& board, int step, std::int32_t LastX);

// The computer's cell: the two opening rules, then the 24-step cascade, then
// (when nothing matches) the empty field cell nearest (LastX, LastY) in
// rings of growing distance. Nothing only when the field has no empty cell.
// The chosen cell is always empty and on the field. `cascade` exists so a
// check can put another implementation of the same cascade in its place.
std::optional<MoveChoice> ChooseComputerMove(const Board& board, const MoveContext& context,
                                             CascadeRunner cascade = RunCascade);

// The same move choice on another field (the console engine's boards): the
// opening rules around the shape's centre ((size + 1) / 2 both ways, 10 on
// the game's field), the compiled cascade and the fallback on the shape's
// masks. The chosen cell is empty, inside the square and not closed. With
// the default shape it chooses exactly what the call above chooses.
std::optional<MoveChoice> ChooseComputerMove(const Board& board, const MoveContext& context,
                                             const FieldShape& shape);

} // namespace quinarelle
