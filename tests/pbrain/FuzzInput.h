#pragma once

#include <cstdint>
#include <random>
#include <string>

// Seeded random input for the engine: a mix of well-formed commands, the
// same commands damaged byte by byte, and plain random bytes, with random
// line ends. Generated, not stored, so a failing seed can be replayed.
class FuzzInput {
public:
    explicit FuzzInput(std::uint32_t seed) : random_(seed) {}

    // One line without its line end (it may still hold CR or LF bytes of
    // its own when it is random junk). With allowEnd false, no line
    // contains "END" in any case, so a run is never cut short.
    std::string NextLine(bool allowEnd);
    std::string NextLineEnd();

private:
    std::string WellFormed(bool allowEnd);
    std::string Mutated(std::string line);
    std::string RandomBytes(std::size_t maxLength);
    std::string Coordinate();
    int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    std::mt19937 random_;
};
