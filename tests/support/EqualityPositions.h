#pragma once

// Positions on which the compiled move choice and five search are compared
// with the plain scanner, and the comparison itself. Shared by the test
// (a hundred thousand positions) and the long run in bench/ (millions).

#include "HeadlessGame.h"

#include <cstdint>
#include <optional>
#include <random>
#include <string>

namespace quinarelle::reference {

struct Position {
    Board board;
    MoveContext context;
    const char* kind = "";
};

// An endless, seeded stream of positions taking turns among three kinds:
// - random fills of the field at densities from empty to full;
// - stones crowded along the field's edges or into one of its corners,
//   where the ranges of the passes are cut;
// - every position of seeded games between a random (or at times
//   mirroring) human and the computer, as the computer sees them.
// The contexts mix both parities of LastX, off-field LastX/LastY and the
// opening move counts.
class EqualityPositions {
public:
    explicit EqualityPositions(std::uint32_t seed);
    Position Next();

private:
    Position RandomFill();
    Position EdgeBand();
    Position GamePosition();
    MoveContext RandomContext(const Board& board);
    void StartGame();

    std::mt19937 random_;
    std::uint64_t count_ = 0;

    // The game in progress for GamePosition.
    HeadlessGame game_{MoveContext{}};
    double mirrorShare_ = 0;
};

// How the two forms answered one position.
struct Verdict {
    int step = -1;                         // the move choice's step, -1 for no move
    std::uint32_t stepsMatching = 0;       // bit n: step n matched when run on its own
    std::optional<std::string> mismatch;   // what differed, the position included
};

// Compares cell and step of the move choice, the cell of every cascade
// step run on its own, and each side's five (the same five, its cells in
// the same order), between the compiled form and the plain scanner.
Verdict CompareForms(const Position& position);

// The field as 19 lines of '.', 'h' and 'c', and the context.
std::string PositionText(const Position& position);

} // namespace quinarelle::reference
