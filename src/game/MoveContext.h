#pragma once

#include <cstdint>

namespace quinarelle {

// What the computer's move choice reads besides the board.
struct MoveContext {
    bool HumanFirst = true;
    std::uint16_t MoveCount = 0;  // the human's stones in this game
    std::int32_t LastX = 0;       // the human's stone just placed
    std::int32_t LastY = 0;
};

} // namespace quinarelle
