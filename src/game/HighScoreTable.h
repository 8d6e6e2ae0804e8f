#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace quinarelle {

// The five fastest wins of the human, rank 1 the best. Player and Score are
// indexed by rank 1..5; index 0 is unused so the ranks read as they do in
// the stored value names ("Player3", "Score3").
struct HighScoreTable {
    static constexpr int Ranks = 5;
    // The stored name of an empty place, in every language.
    static constexpr const char* kNoName = "NoName";

    std::array<std::string, Ranks + 1> Player;
    std::array<std::int32_t, Ranks + 1> Score{};

    HighScoreTable() { SetDefaults(); }

    // "NoName" with 60, 70, 80, 90, 100 moves.
    void SetDefaults();
};

// Exchange sort over all ordered pairs of ranks (i and j both 1..5),
// swapping whenever Score[j] > Score[i]. It is not stable: each call turns a
// group of equal scores followed by a larger one by one place, which the
// High Scores dialog shows as names taking turns.
void SortHighScores(HighScoreTable& table);

// The smallest rank r with MoveCount < Score[r] (signed comparison), or 0
// when the win is not a record.
int FindRecordRank(const HighScoreTable& table, std::uint16_t MoveCount);

} // namespace quinarelle
