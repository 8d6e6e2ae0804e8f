// Prints two games for the test that plays them by mouse in the Windows
// game, on fresh settings (the human begins): one the human wins, then the
// next, which the human loses. The computer answers every position the same
// way, so the games replay exactly; the second reads what the first left
// (the last stone), as the game carries it over.
// Output: one line per stone, "H X Y" for the human's, "C X Y" for the
// computer's answer; a line "-" between the games.
#include "HeadlessGame.h"
#include "StoneChooser.h"

#include <cstdio>
#include <random>
#include <vector>

using namespace quinarelle;

namespace {

using Stones = std::vector<std::pair<char, Cell>>;

HeadlessGame::Outcome Play(HeadlessGame& game, const HeadlessGame::HumanPlayer& human, Stones& stones) {
    return game.Play(human, {[&](const HeadlessGame&, Cell stone) {
                                 stones.emplace_back('H', stone);
                                 return stones.size() < 80;
                             },
                             [&](const HeadlessGame&, const std::optional<MoveChoice>& answer) {
                                 if (answer)
                                     stones.emplace_back('C', answer->cell);
                                 return true;
                             }});
}

void Print(const Stones& stones) {
    for (const auto& [side, cell] : stones)
        std::printf("%c %d %d\n", side, cell.X, cell.Y);
}

} // namespace

int main() {
    // The win: the automatic player with the first seed that wins.
    for (unsigned seed = 1; seed <= 100000; ++seed) {
        std::mt19937 random(seed);
        HeadlessGame won(MoveContext{true, 0, 0, 0});
        Stones stones;
        const auto outcome = Play(
            won,
            [&](const HeadlessGame& game, const std::vector<Cell>&) {
                return ChooseHumanCell(game.GetBoard(), random).value_or(Cell{});
            },
            stones);
        if (outcome != HeadlessGame::Outcome::HumanFive || stones.size() > 40)
            continue;
        Print(stones);
        std::printf("-\n");

        // The loss: the human fills the right-hand column from the bottom,
        // away from the computer's lines.
        MoveContext next = won.Context();
        next.MoveCount = 0;
        HeadlessGame lost(next);
        Stones losing;
        const auto end = Play(
            lost,
            [](const HeadlessGame&, const std::vector<Cell>& empty) { return empty.back(); },
            losing);
        if (end != HeadlessGame::Outcome::ComputerFive) {
            std::fprintf(stderr, "the second game did not end in the computer's five\n");
            return 1;
        }
        Print(losing);
        return 0;
    }
    std::fprintf(stderr, "no human win found\n");
    return 1;
}
