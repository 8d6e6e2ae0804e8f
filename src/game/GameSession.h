#pragma once

#include "Board.h"
#include "HighScoreTable.h"

#include <cstdint>

namespace quinarelle {

// The game's shared variables. One instance lives for the whole run; the
// windows read and write it directly, and whoever changes a value also
// rewrites the label that shows it.
struct GameSession {
    std::int32_t NField = 1;       // chosen board picture, 1..3
    std::int32_t NPair = 1;        // chosen stone pair, 1..3
    std::int32_t GameAll = 0;      // finished games
    std::int32_t GameWin = 0;      // games the human won
    std::uint16_t MoveCount = 0;   // the human's stones in this game
    std::uint16_t TimeMin = 0;
    std::uint16_t TimeSec = 0;
    bool HumanFirst = true;
    HighScoreTable Scores;
    quinarelle::Board Board;
    std::int32_t LastX = 0;        // cell of the move being made
    std::int32_t LastY = 0;
    bool GameOver = false;
};

} // namespace quinarelle
