// Many seeded games of a random human against the computer. After every
// stone: the computer played an empty field cell, the five search agrees
// with an independent reference, and every game ends with a five or a
// full field. A purely random human loses within a few moves, so a second
// run lets the human often play the computer's own choice for its side,
// which gives longer games and fuller boards.

#include "HeadlessGame.h"

#include <QtTest>

#include <array>
#include <chrono>
#include <random>
#include <tuple>
#include <vector>

using namespace quinarelle;

namespace {

constexpr int kGames = 10000;
constexpr std::uint32_t kFirstSeed = 20240601;

// A five starting at (x, y) in direction (dX, dY), its cells all the side's.
// Reads through At so that a start near the edge needs no range of its own.
bool FiveAt(const Board& board, int side, int x, int y, int dX, int dY) {
    for (int k = 0; k < 5; ++k)
        if (board.At(x + k * dX, y + k * dY) != side)
            return false;
    return true;
}

// Any five of the side on the field, by brute force over every cell and
// every direction.
bool AnyFiveOnField(const Board& board, int side) {
    constexpr int directions[4][2] = {{1, 0}, {0, 1}, {1, -1}, {1, 1}};
    for (int x = Board::FieldMin; x <= Board::FieldMax; ++x)
        for (int y = Board::FieldMin; y <= Board::FieldMax; ++y)
            for (const auto& d : directions) {
                const int endX = x + 4 * d[0], endY = y + 4 * d[1];
                if (Board::InField(endX, endY) && FiveAt(board, side, x, y, d[0], d[1]))
                    return true;
            }
    return false;
}

// The five the game must report: of all fives, the one with the smallest
// (scan, outer start coordinate, inner start coordinate), scans ordered
// rows, columns, rising, falling. Collects every candidate and takes the
// least, rather than stopping at the first like the search itself.
std::optional<FiveCells> ReferenceFirstFive(const Board& board, int side) {
    struct Scan {
        int dX, dY;
        bool outerIsX;
        int xFirst, xLast, yFirst, yLast;
    };
    constexpr Scan scans[4] = {
        {1, 0, false, 1, 21, 1, 25},
        {0, 1, true, 1, 25, 1, 21},
        {1, -1, true, 1, 21, 5, 25},
        {1, 1, true, 1, 21, 1, 21},
    };
    std::optional<std::tuple<int, int, int>> best;
    std::optional<FiveCells> bestCells;
    for (int s = 0; s < 4; ++s) {
        const Scan& scan = scans[s];
        for (int y = scan.yLast; y >= scan.yFirst; --y)
            for (int x = scan.xLast; x >= scan.xFirst; --x) {
                if (!FiveAt(board, side, x, y, scan.dX, scan.dY))
                    continue;
                const auto key = scan.outerIsX ? std::tuple{s, x, y} : std::tuple{s, y, x};
                if (best && *best <= key)
                    continue;
                best = key;
                FiveCells cells;
                for (int k = 0; k < 5; ++k)
                    cells[k] = Cell{x + k * scan.dX, y + k * scan.dY};
                bestCells = cells;
            }
    }
    return bestCells;
}

} // namespace

class SoakTest : public QObject {
    Q_OBJECT

private slots:
    void randomHumanAgainstCascade();
    void mirroringHumanAgainstCascade();

private:
    // Plays kGames games, the human taking the computer's choice for its
    // own side in `mirrorShare` of its moves and a random empty cell in the
    // others, and prints the outcome.
    void Soak(const char* humanName, double mirrorShare);
};

namespace {

// One game between the random human and the computer, with the checks.
class SoakGame {
public:
    SoakGame(int game, double mirrorShare, std::int32_t& lastX, std::int32_t& lastY)
        : game_(game), random_(kFirstSeed + game), mirror_(mirrorShare),
          lastX_(lastX), lastY_(lastY),
          headless_(MoveContext{game % 2 == 0, 0, lastX, lastY}) {}

    enum class Outcome { ComputerFive, HumanFive, FullField };

    // The outcome, or nothing after a failed check (already reported).
    std::optional<Outcome> Play() {
        const HeadlessGame::Outcome outcome = headless_.Play(
            [this](const HeadlessGame& game, const std::vector<Cell>& empty) {
                return HumanCell(game, empty);
            },
            {[this](const HeadlessGame& game, Cell) { return AfterHuman(game); },
             [this](const HeadlessGame& game, const std::optional<MoveChoice>& answer) {
                 return AfterComputer(game, answer);
             }});
        lastX_ = headless_.Context().LastX;
        lastY_ = headless_.Context().LastY;
        switch (outcome) {
        case HeadlessGame::Outcome::Going:
        case HeadlessGame::Outcome::Stopped:
            return std::nullopt;
        case HeadlessGame::Outcome::InvalidMove:
            if (headless_.Context().MoveCount == 0)
                return Fail("no valid opening stone");
            if (!headless_.LastAnswer())
                return Fail("computer had no move while the field had room");
            return Fail("computer chose an occupied or off-field cell");
        case HeadlessGame::Outcome::RefusedStone:
            return Fail("the random human chose an occupied or off-field cell");
        case HeadlessGame::Outcome::ComputerFive:
            if (!computerFive_)
                return Fail("the game ended on a computer five the checks did not see");
            return Outcome::ComputerFive;
        case HeadlessGame::Outcome::HumanFive:
            if (computerFive_ || !humanFive_)
                return Fail("the game ended on a human five the checks did not see");
            return Outcome::HumanFive;
        case HeadlessGame::Outcome::FullField:
            if (computerFive_ || humanFive_ || HasEmptyCell(headless_.GetBoard()))
                return Fail("the game ended on a full field that was not full or held a five");
            return Outcome::FullField;
        }
        return std::nullopt;
    }

    int Stones() const { return headless_.Stones(); }
    const std::array<int, kFallbackStep + 1>& Steps() const { return steps_; }

private:
    static bool HasEmptyCell(const Board& board) {
        for (int x = Board::FieldMin; x <= Board::FieldMax; ++x)
            for (int y = Board::FieldMin; y <= Board::FieldMax; ++y)
                if (board(x, y) == csEmpty)
                    return true;
        return false;
    }

    Cell HumanCell(const HeadlessGame& game, const std::vector<Cell>& empty) {
        if (mirror_(random_)) {
            if (const std::optional<Cell> mirrored = ComputerChoiceForHuman(game))
                return *mirrored;
        }
        return empty[std::uniform_int_distribution<std::size_t>(0, empty.size() - 1)(random_)];
    }

    bool AfterHuman(const HeadlessGame& game) {
        if (!CheckFives(game.GetBoard(), csComputer) || !CheckFives(game.GetBoard(), csHuman))
            return false;
        if (computerFive_) {
            Fail("a human stone made a computer five");
            return false;
        }
        humanFiveBeforeAnswer_ = humanFive_;
        return true;
    }

    bool AfterComputer(const HeadlessGame& game, const std::optional<MoveChoice>& answer) {
        const Board& board = game.GetBoard();
        if (game.Context().MoveCount == 0) {
            // The opening stone.
            ++steps_[answer->step];
            if (board(10, 10) != csComputer) {
                Fail("opening stone not at 10,10");
                return false;
            }
            if (!CheckFives(board, csComputer) || !CheckFives(board, csHuman) || computerFive_ ||
                humanFive_) {
                Fail("five after the opening stone");
                return false;
            }
            return true;
        }
        // No answer only on a field the human's stone filled (checked by
        // the loop).
        if (!answer)
            return true;
        ++steps_[answer->step];
        if (game.Context().HumanFirst && game.Context().MoveCount == 1 &&
            answer->step != kOpeningStep) {
            Fail("computer did not answer the first stone by the opening rule");
            return false;
        }
        if (!CheckFives(board, csComputer) || !CheckFives(board, csHuman))
            return false;
        if (humanFive_ != humanFiveBeforeAnswer_) {
            Fail("a computer stone changed the human's five");
            return false;
        }
        return true;
    }

    // Compares the five search for the side with both references and
    // records whether the side has a five; false after a failed check.
    bool CheckFives(const Board& board, int side) {
        const std::optional<FiveCells> found = FindFive(board, side);
        if (found.has_value() != AnyFiveOnField(board, side)) {
            Fail("five search and the brute-force search disagree");
            return false;
        }
        if (found != ReferenceFirstFive(board, side)) {
            Fail("five search did not give the first five");
            return false;
        }
        (side == csHuman ? humanFive_ : computerFive_) = found.has_value();
        return true;
    }

    std::nullopt_t Fail(const char* what) {
        QTest::qFail(qPrintable(QString("%1: game %2 (seed %3), stone %4")
                                    .arg(what)
                                    .arg(game_)
                                    .arg(kFirstSeed + game_)
                                    .arg(headless_.Stones())),
                     __FILE__, __LINE__);
        return std::nullopt;
    }

    int game_;
    std::mt19937 random_;
    std::bernoulli_distribution mirror_;
    std::int32_t& lastX_;
    std::int32_t& lastY_;
    HeadlessGame headless_;
    std::array<int, kFallbackStep + 1> steps_{};
    bool humanFive_ = false;
    bool computerFive_ = false;
    bool humanFiveBeforeAnswer_ = false;
};

} // namespace

void SoakTest::randomHumanAgainstCascade() {
    Soak("random human", 0.0);
}

void SoakTest::mirroringHumanAgainstCascade() {
    Soak("human playing the computer's choice in 9 of 10 moves", 0.9);
}

void SoakTest::Soak(const char* humanName, double mirrorShare) {
    const auto started = std::chrono::steady_clock::now();
    int computerWins = 0, humanWins = 0, fullFields = 0;
    long long stones = 0;
    std::array<long long, kFallbackStep + 1> steps{};
    // Like the game, LastX and LastY carry over from one game to the next.
    std::int32_t lastX = 0, lastY = 0;

    for (int game = 0; game < kGames; ++game) {
        SoakGame soak(game, mirrorShare, lastX, lastY);
        const std::optional<SoakGame::Outcome> outcome = soak.Play();
        if (!outcome)
            return;
        switch (*outcome) {
        case SoakGame::Outcome::ComputerFive: ++computerWins; break;
        case SoakGame::Outcome::HumanFive: ++humanWins; break;
        case SoakGame::Outcome::FullField: ++fullFields; break;
        }
        stones += soak.Stones();
        for (std::size_t step = 0; step < steps.size(); ++step)
            steps[step] += soak.Steps()[step];
    }

    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    qInfo("%d games against a %s in %.1f s: computer won %d (%.2f %%), human won %d, "
          "full field %d; %.1f stones a game",
          kGames, humanName, seconds, computerWins, 100.0 * computerWins / kGames, humanWins,
          fullFields, double(stones) / kGames);
    QString stepText;
    for (std::size_t step = 0; step < steps.size(); ++step)
        if (steps[step])
            stepText += QString(" %1:%2").arg(step).arg(steps[step]);
    qInfo("computer moves by step:%s", qPrintable(stepText));
    QCOMPARE(computerWins + humanWins + fullFields, kGames);
}

QTEST_APPLESS_MAIN(SoakTest)
#include "tst_Soak.moc"
