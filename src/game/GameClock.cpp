#include "GameClock.h"

#include <cstdint>

namespace quinarelle {

void TickClock(std::uint16_t& TimeMin, std::uint16_t& TimeSec) {
    ++TimeSec;
    if (TimeSec >= 60) {
        TimeSec = 0;
        ++TimeMin;
    }
}

std::string FormatClock(std::uint16_t TimeMin, std::uint16_t TimeSec) {
    auto twoDigits = [](unsigned value) {
        return value < 10 ? "0" + std::to_string(value) : std::to_string(value);
    };
    return twoDigits(TimeMin) + ":" + twoDigits(TimeSec);
}

std::string FormatScore(std::int32_t GameWin, std::int32_t GameAll) {
    // Widened so that hand-edited counters cannot overflow the difference.
    return std::to_string(GameWin) + ":" +
           std::to_string(static_cast<std::int64_t>(GameAll) - GameWin);
}

void CountFinishedGame(std::int32_t& GameAll, std::int32_t& GameWin, bool humanWon) {
    // Counters read from the store may be anything; count without overflow.
    if (GameAll < INT32_MAX)
        ++GameAll;
    if (humanWon && GameWin < INT32_MAX)
        ++GameWin;
    if (GameAll > 32000) {
        GameAll = 0;
        GameWin = 0;
    }
}

} // namespace quinarelle
