// Many seeded games of a random human against the computer. After every
// stone: the computer played an empty field cell, the five search agrees
// with an independent reference, and every game ends with a five or a
// full field. A purely random human loses within a few moves, so a second
// run lets the human often play the computer's own choice for its side,
// which gives longer games and fuller boards.

#include "game/FiveSearch.h"
#include "opponent/MoveChoice.h"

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
          humanFirst_(game % 2 == 0), lastX_(lastX), lastY_(lastY) {}

    enum class Outcome { ComputerFive, HumanFive, FullField };

    // The outcome, or nothing after a failed check (already reported).
    std::optional<Outcome> Play() {
        if (!humanFirst_) {
            if (ComputerMoves() != Placed)
                return Fail("no valid opening stone");
            if (board_(10, 10) != csComputer)
                return Fail("opening stone not at 10,10");
            if (!CheckFives(csComputer) || !CheckFives(csHuman) || computerFive_ || humanFive_)
                return Fail("five after the opening stone");
        }
        for (;;) {
            std::vector<Cell> empty;
            for (int x = Board::FieldMin; x <= Board::FieldMax; ++x)
                for (int y = Board::FieldMin; y <= Board::FieldMax; ++y)
                    if (board_(x, y) == csEmpty)
                        empty.push_back(Cell{x, y});
            if (empty.empty())
                return Outcome::FullField;

            const Cell human = HumanCell(empty);
            board_(human.X, human.Y) = csHuman;
            ++moveCount_;
            ++stones_;
            lastX_ = human.X;
            lastY_ = human.Y;
            if (!CheckFives(csComputer) || !CheckFives(csHuman))
                return std::nullopt;
            if (computerFive_)
                return Fail("a human stone made a computer five");
            const bool humanFive = humanFive_;

            // The computer answers every stone, the one completing the
            // human's five included; its five is looked for first.
            const bool full = empty.size() == 1;
            switch (ComputerMoves()) {
            case Invalid:
                return Fail("computer chose an occupied or off-field cell");
            case NoMove:
                if (!full)
                    return Fail("computer had no move while the field had room");
                break;
            case Placed:
                if (full)
                    return Fail("computer moved on a full field");
                if (humanFirst_ && moveCount_ == 1 && lastStep_ != kOpeningStep)
                    return Fail("computer did not answer the first stone by the opening rule");
                if (!CheckFives(csComputer) || !CheckFives(csHuman))
                    return std::nullopt;
                if (humanFive_ != humanFive)
                    return Fail("a computer stone changed the human's five");
                if (computerFive_)
                    return Outcome::ComputerFive;
                break;
            }
            if (humanFive)
                return Outcome::HumanFive;
        }
    }

    int Stones() const { return stones_; }
    const std::array<int, kFallbackStep + 1>& Steps() const { return steps_; }

private:
    enum MoveResult { Placed, NoMove, Invalid };

    MoveResult ComputerMoves() {
        const std::optional<MoveChoice> choice =
            ChooseComputerMove(board_, MoveContext{humanFirst_, moveCount_, lastX_, lastY_});
        if (!choice)
            return NoMove;
        lastX_ = choice->cell.X;
        lastY_ = choice->cell.Y;
        lastStep_ = choice->step;
        ++steps_[choice->step];
        if (!Board::InField(lastX_, lastY_) || board_(lastX_, lastY_) != csEmpty)
            return Invalid;
        board_(lastX_, lastY_) = csComputer;
        ++stones_;
        return Placed;
    }

    Cell HumanCell(const std::vector<Cell>& empty) {
        if (mirror_(random_)) {
            // The computer's choice with the colours swapped, answering the
            // computer's last stone; no opening rule applies.
            Board swapped;
            for (int x = Board::FieldMin; x <= Board::FieldMax; ++x)
                for (int y = Board::FieldMin; y <= Board::FieldMax; ++y)
                    swapped(x, y) = board_(x, y) == csHuman      ? csComputer
                                    : board_(x, y) == csComputer ? csHuman
                                                                 : csEmpty;
            const std::optional<MoveChoice> choice =
                ChooseComputerMove(swapped, MoveContext{true, 2, lastX_, lastY_});
            if (choice && board_(choice->cell.X, choice->cell.Y) == csEmpty)
                return choice->cell;
        }
        return empty[std::uniform_int_distribution<std::size_t>(0, empty.size() - 1)(random_)];
    }

    // Compares the five search for the side with both references and
    // records whether the side has a five; false after a failed check.
    bool CheckFives(int side) {
        const std::optional<FiveCells> found = FindFive(board_, side);
        if (found.has_value() != AnyFiveOnField(board_, side)) {
            Fail("five search and the brute-force search disagree");
            return false;
        }
        if (found != ReferenceFirstFive(board_, side)) {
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
                                    .arg(stones_)),
                     __FILE__, __LINE__);
        return std::nullopt;
    }

    int game_;
    std::mt19937 random_;
    std::bernoulli_distribution mirror_;
    bool humanFirst_;
    std::int32_t& lastX_;
    std::int32_t& lastY_;
    Board board_;
    std::uint16_t moveCount_ = 0;
    int stones_ = 0;
    int lastStep_ = 0;
    std::array<int, kFallbackStep + 1> steps_{};
    bool humanFive_ = false;
    bool computerFive_ = false;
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
