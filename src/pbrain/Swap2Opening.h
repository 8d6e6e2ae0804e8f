#pragma once

#include "EnginePosition.h"

#include <span>
#include <string>

namespace quinarelle {

// The engine's part in a Swap2 opening, as deterministic as its moves. The
// stones come in the order placed: black, white, black, white, black.
//
// - No stone: the engine places the first three, each the cell its own move
//   choice gives the side to move (so black's first stone is its opening
//   cell, white's its answer to it), and answers "x1,y1 x2,y2 x3,y3".
// - Three or five stones: the engine asks its move choice what black would
//   play next. When that is a step extending black's own threes, broken
//   threes or corners (cascade steps 14 to 20), black's stones already work
//   together and the engine takes black: "SWAP". Otherwise it keeps white
//   and answers white's next stone, the cell its move choice gives white.
//   With three stones black has only two, so the engine always plays on.
//
// The position becomes the stones with the answer's: the engine holding
// black after its three stones or SWAP, white after a stone of its own.
// Expects 0, 3 or 5 distinct cells in the position's range. Nothing when
// no cell is left to play.
std::optional<std::string> AnswerSwap2(EnginePosition& position, std::span<const Cell> stones);

// The cascade steps at which black's own lines are extended.
inline constexpr int kFirstOwnLineStep = 14;
inline constexpr int kLastOwnLineStep = 20;

} // namespace quinarelle
