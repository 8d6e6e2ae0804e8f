// Timings of the rules engine, each taken for the compiled form (what the
// game and the console engine run) and for the plain scanner it is checked against,
// side by side in one run: the computer's move when the whole cascade
// runs, the five search when every scan runs, and one whole game.

#include "EngineThroughput.h"
#include "HeadlessGame.h"
#include "PlainFiveSearch.h"
#include "PlainScanner.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <random>
#include <string>
#include <string_view>
#include <vector>

using namespace quinarelle;

namespace {

// The field filled by repeating a small picture of 'h' and 'c'.
Board TiledField(std::initializer_list<std::string_view> tile) {
    const std::vector<std::string_view> rows(tile);
    Board board;
    for (int y = Board::FieldMin; y <= Board::FieldMax; ++y)
        for (int x = Board::FieldMin; x <= Board::FieldMax; ++x)
            board(x, y) = rows[(y - 1) % rows.size()][(x - 1) % rows[0].size()] == 'h'
                              ? csHuman
                              : csComputer;
    return board;
}

using MoveChooser = std::optional<MoveChoice> (*)(const Board&, const MoveContext&);
using FiveFinder = std::optional<FiveCells> (*)(const Board&, int);

constexpr MoveChooser Compiled = HeadlessGame::CompiledChoice;

// Runs the computer's move on a board where the cascade must run through
// step 24; reports the step it reached.
void MeasureWholeCascade(benchmark::State& state, MoveChooser choose, const Board& board,
                         const MoveContext& context) {
    const std::optional<MoveChoice> check = choose(board, context);
    if (!check || check->step < 24) {
        state.SkipWithError("the cascade stopped before step 24");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(choose(board, context));
    state.counters["step"] = check->step;
}

// A full field without a five and with no shape around (9, 9) and (11, 9)
// for any analysis: stones everywhere make windows fail late.
void ComputerMoveNearlyFullField(benchmark::State& state, MoveChooser choose) {
    Board board = TiledField({"chcc", "ccch", "ccch", "hchh"});
    board(9, 9) = csEmpty;
    board(11, 9) = csEmpty;
    MeasureWholeCascade(state, choose, board, MoveContext{true, 170, 19, 19});
}
BENCHMARK_CAPTURE(ComputerMoveNearlyFullField, Compiled, Compiled);
BENCHMARK_CAPTURE(ComputerMoveNearlyFullField, Reference, reference::ChooseComputerMove);

// The human placed the first stone while the computer was set to open:
// nothing to match, every window rejected at its first stone cell.
void ComputerMoveSingleHumanStone(benchmark::State& state, MoveChooser choose) {
    Board board;
    board(7, 7) = csHuman;
    MeasureWholeCascade(state, choose, board, MoveContext{false, 1, 7, 7});
}
BENCHMARK_CAPTURE(ComputerMoveSingleHumanStone, Compiled, Compiled);
BENCHMARK_CAPTURE(ComputerMoveSingleHumanStone, Reference, reference::ChooseComputerMove);

// A full field where no line holds more than two stones of one side: every
// scan of the five search runs to its end.
void FindFiveFullBoard(benchmark::State& state, FiveFinder find) {
    const Board board = TiledField({"hhcc", "cchh"});
    if (find(board, csHuman)) {
        state.SkipWithError("the board holds a five");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(find(board, csHuman));
}
BENCHMARK_CAPTURE(FindFiveFullBoard, Compiled, static_cast<FiveFinder>(FindFive));
BENCHMARK_CAPTURE(FindFiveFullBoard, Reference, reference::FindFive);

// One whole game as the game plays it: a random human stone, the
// computer's answer, the five search for the computer and then the human,
// until a five or a full field. The same seed every time.
int PlayOneGame(std::uint32_t seed, bool humanFirst, MoveChooser choose, FiveFinder findFive) {
    std::mt19937 random(seed);
    HeadlessGame game(MoveContext{humanFirst, 0, 0, 0}, Board{}, choose, findFive);
    game.Play([&random](const HeadlessGame&, const std::vector<Cell>& empty) {
        return empty[std::uniform_int_distribution<std::size_t>(0, empty.size() - 1)(random)];
    });
    return game.Stones();
}

void WholeSeededGame(benchmark::State& state, MoveChooser choose, FiveFinder findFive) {
    int stones = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(stones = PlayOneGame(20240601, true, choose, findFive));
    state.counters["stones"] = stones;
}
BENCHMARK_CAPTURE(WholeSeededGame, Compiled, Compiled, static_cast<FiveFinder>(FindFive));
BENCHMARK_CAPTURE(WholeSeededGame, Reference, reference::ChooseComputerMove, reference::FindFive);

} // namespace

// The console engine built with these benchmarks, and next to it every
// engine named in QUINARELLE_PBRAIN_COMPARE (paths separated by ':', such
// as a build of an earlier version).
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    std::vector<std::string> engines = {PBRAIN_EXECUTABLE};
    if (const char* compare = std::getenv("QUINARELLE_PBRAIN_COMPARE")) {
        std::string_view rest = compare;
        while (!rest.empty()) {
            const auto colon = rest.find(':');
            if (colon != 0)
                engines.emplace_back(rest.substr(0, colon));
            rest = colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1);
        }
    }
    for (std::size_t i = 0; i < engines.size(); ++i)
        benchmark::RegisterBenchmark(
            (i == 0 ? std::string("EngineThroughput/Built") : "EngineThroughput/" + engines[i])
                .c_str(),
            [engine = engines[i]](benchmark::State& state) { MeasureEngineThroughput(state, engine); })
            ->UseRealTime()
            ->Unit(benchmark::kMicrosecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
