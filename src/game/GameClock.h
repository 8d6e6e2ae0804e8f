#pragma once

#include <cstdint>
#include <string>

namespace quinarelle {

// One tick of the game clock: a second more, rolling 59 seconds over into a
// minute. Minutes have no limit of their own (16-bit, wrapping at 65535).
void TickClock(std::uint16_t& TimeMin, std::uint16_t& TimeSec);

// "mm:ss" with at least two minute digits ("00:00", "10:00", "100:00").
std::string FormatClock(std::uint16_t TimeMin, std::uint16_t TimeSec);

// Games won, ":", games lost ("3:5").
std::string FormatScore(std::int32_t GameWin, std::int32_t GameAll);

// Counts a finished game; after 32000 games both counters start again at 0.
void CountFinishedGame(std::int32_t& GameAll, std::int32_t& GameWin, bool humanWon);

} // namespace quinarelle
