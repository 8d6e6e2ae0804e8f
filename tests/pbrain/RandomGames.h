#pragma once

#include "pbrain/ProtocolSession.h"

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

// Seeded random games through the engine's protocol session, on an N x N
// board, each played to a five or to a full board. The opponent is random
// now and then, and otherwise the engine itself on the other side (a second
// session given the whole position by BOARD), so that games last; openings
// are BEGIN, TURN, BOARD with stones and field-3 cells, or a Swap2 block.
// Every answer of the engine is checked as it comes: a move lies on the
// board, on a cell the engine may play (on 20 x 20 not in the margin), and
// neither on a stone nor on a field-3 cell; an ERROR for a move only when
// no such cell is left.
class RandomGames {
public:
    RandomGames(int size, std::uint32_t seed) : size_(size), random_(seed) {}

    struct Game {
        std::string input;                 // the lines the engine was sent, LF ended
        std::vector<std::string> answers;  // the engine's answers, in order
        bool five = false;                 // ended by a five (else a full board)
        int moves = 0;                     // the engine's moves
        std::string failure;               // empty when every answer was legal
    };

    Game Play();

private:
    enum Cell : std::uint8_t { kEmpty, kEngine, kOpponent, kClosed };

    void Send(const std::string& line, std::vector<std::string>& answers);
    // The engine's one answer to a move request: true with the game going
    // on, false when it ended (five, full board) or failed.
    bool EngineMoves(const std::string& line);
    bool Opening();
    bool OpponentMoves();
    std::optional<int> MirrorMove();
    std::optional<int> RandomEmptyCell();
    bool MakesFive(int index, Cell side) const;
    bool NoPlayableCell() const;
    bool Playable(int x, int y) const;
    int ParseCell(std::string_view text) const;
    void Fail(const std::string& what);
    int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    bool Chance(double p) { return std::bernoulli_distribution(p)(random_); }
    std::string CellText(int index) const;

    int size_;
    std::mt19937 random_;
    quinarelle::ProtocolSession session_;
    std::vector<Cell> cells_;
    std::vector<int> recent_;  // the latest stones, for opponents playing nearby
    Game game_;
};
