#include "HighScoreTable.h"

#include <utility>

namespace quinarelle {

void HighScoreTable::SetDefaults() {
    for (int r = 1; r <= Ranks; ++r) {
        Player[r] = kNoName;
        Score[r] = 10 * r + 50;
    }
}

void SortHighScores(HighScoreTable& table) {
    for (int i = 1; i <= HighScoreTable::Ranks; ++i)
        for (int j = 1; j <= HighScoreTable::Ranks; ++j)
            if (table.Score[j] > table.Score[i]) {
                std::swap(table.Score[i], table.Score[j]);
                std::swap(table.Player[i], table.Player[j]);
            }
}

int FindRecordRank(const HighScoreTable& table, std::uint16_t MoveCount) {
    const std::int32_t moves = MoveCount;
    for (int r = 1; r <= HighScoreTable::Ranks; ++r)
        if (moves < table.Score[r])
            return r;
    return 0;
}

} // namespace quinarelle
