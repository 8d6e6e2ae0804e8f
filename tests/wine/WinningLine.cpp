// Prints a game the human wins against the computer, for the test that
// plays it by mouse in the Windows game: the first game on fresh settings
// (the human begins, nothing carried over). The computer answers every
// position the same way, so the game replays exactly.
// Output: one line per stone, "H X Y" for the human's, "C X Y" for the
// computer's answer. The human's choices come from the automatic player
// with the first seed that wins within 20 human stones.
#include "HeadlessGame.h"
#include "StoneChooser.h"

#include <cstdio>
#include <random>
#include <vector>

using namespace quinarelle;

int main() {
    for (unsigned seed = 1; seed <= 100000; ++seed) {
        std::mt19937 random(seed);
        HeadlessGame game(MoveContext{true, 0, 0, 0});
        std::vector<std::pair<char, Cell>> stones;
        const auto outcome = game.Play(
            [&](const HeadlessGame& played, const std::vector<Cell>&) {
                return ChooseHumanCell(played.GetBoard(), random).value_or(Cell{});
            },
            {[&](const HeadlessGame&, Cell stone) {
                 stones.emplace_back('H', stone);
                 return stones.size() < 40;
             },
             [&](const HeadlessGame&, const std::optional<MoveChoice>& answer) {
                 if (answer)
                     stones.emplace_back('C', answer->cell);
                 return true;
             }});
        if (outcome != HeadlessGame::Outcome::HumanFive)
            continue;
        for (const auto& [side, cell] : stones)
            std::printf("%c %d %d\n", side, cell.X, cell.Y);
        return 0;
    }
    std::fprintf(stderr, "no human win found\n");
    return 1;
}
