// On 20 x 20 the engine must choose exactly what the game's computer
// chooses. Over thousands of seeded random games and positions, every
// answer of the protocol session is compared with the rules library's
// ChooseComputerMove, fed the board and the context that the game itself
// would have: HumanFirst = the opponent's stone came first, MoveCount = the
// opponent's stones, LastX/LastY = the opponent's latest stone. Positions
// with field-3 cells, which the game never has, are compared with the same
// choice on the field with those cells closed.

#include "opponent/MoveChoice.h"
#include "pbrain/ProtocolSession.h"

#include <QtTest>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <vector>

using namespace quinarelle;

namespace {

// The test's own record of the game, in the manager's terms: side 1 the
// engine, 2 the opponent, 3 a closed cell, as the BOARD command numbers them.
struct ModelStone {
    int x = 0;
    int y = 0;
    int owner = 0;
};

class GameModel {
public:
    bool Occupied(int x, int y) const {
        return std::ranges::any_of(stones_, [&](const ModelStone& s) { return s.x == x && s.y == y; });
    }
    void Add(int x, int y, int owner) { stones_.push_back({x, y, owner}); }
    void Remove(int x, int y) {
        std::erase_if(stones_, [&](const ModelStone& s) { return s.x == x && s.y == y; });
    }
    void Clear() { stones_.clear(); }
    const std::vector<ModelStone>& Stones() const { return stones_; }

    // What the game's computer would be asked: the engine is the computer
    // (2), the opponent the human (1); column 0 and row 0 have no cell.
    std::optional<MoveChoice> ExpectedChoice() const {
        Board board;
        MoveContext context;
        FieldShape shape;
        bool closedOnField = false;
        const auto first = std::ranges::find_if(stones_, [](const ModelStone& s) { return s.owner != 3; });
        context.HumanFirst = first != stones_.end() && first->owner == 2;
        for (const ModelStone& s : stones_) {
            if (s.owner == 3) {
                if (s.x >= 1 && s.y >= 1) {
                    shape.closed[s.x] |= ColumnBits{1} << s.y;
                    closedOnField = true;
                }
                continue;
            }
            if (s.x >= 1 && s.y >= 1)
                board(s.x, s.y) = s.owner == 1 ? csComputer : csHuman;
            if (s.owner == 2) {
                ++context.MoveCount;
                context.LastX = s.x;
                context.LastY = s.y;
            }
        }
        return closedOnField ? ChooseComputerMove(board, context, shape)
                             : ChooseComputerMove(board, context);
    }

private:
    std::vector<ModelStone> stones_;
};

std::string CellText(int x, int y) {
    return std::to_string(x) + "," + std::to_string(y);
}

class Scenario {
public:
    explicit Scenario(std::uint32_t seed) : random_(seed) {}

    int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    bool Chance(double p) { return std::bernoulli_distribution(p)(random_); }

    // An empty cell, near the recent stones most of the time so that the
    // pattern analyses have something to find; nothing when all are taken.
    std::optional<std::array<int, 2>> EmptyCell(const GameModel& model) {
        if (model.Stones().size() >= 400)
            return std::nullopt;
        const auto& stones = model.Stones();
        for (int attempt = 0; attempt < 20 && !stones.empty() && Chance(0.7); ++attempt) {
            const ModelStone& near = stones[stones.size() - 1 - std::min<std::size_t>(Uniform(0, 5), stones.size() - 1)];
            const int x = near.x + Uniform(-2, 2);
            const int y = near.y + Uniform(-2, 2);
            if (x >= 0 && x < 20 && y >= 0 && y < 20 && !model.Occupied(x, y))
                return std::array{x, y};
        }
        for (;;) {
            const int x = Uniform(0, 19);
            const int y = Uniform(0, 19);
            if (!model.Occupied(x, y))
                return std::array{x, y};
        }
    }

    std::mt19937& Random() { return random_; }

private:
    std::mt19937 random_;
};

} // namespace

class EngineChoiceTest : public QObject {
    Q_OBJECT

private slots:
    void answersEqualTheGamesChoice();
};

void EngineChoiceTest::answersEqualTheGamesChoice() {
    constexpr int kScenarios = 3000;
    std::array<int, kFallbackStep + 2> stepsSeen{};  // last slot: no move at all
    int compared = 0;

    for (int index = 0; index < kScenarios; ++index) {
        Scenario scenario(20240 + static_cast<std::uint32_t>(index));
        ProtocolSession session;
        GameModel model;
        QCOMPARE(session.HandleLine("START 20"), std::vector<std::string>{"OK"});

        // Sends one command whose answer is the engine's move and checks it.
        const auto expectMove = [&](const std::string& command) {
            const auto expected = model.ExpectedChoice();
            const auto answers = session.HandleLine(command);
            const QByteArray where = QByteArray("scenario ") + QByteArray::number(index) + ": " +
                                     QByteArray::fromStdString(command.substr(0, 60));
            QVERIFY2(answers.size() == 1, where.constData());
            ++compared;
            if (!expected) {
                QVERIFY2(answers[0].starts_with("ERROR "), (where + " -> " + answers[0].c_str()).constData());
                ++stepsSeen.back();
                return;
            }
            const Cell cell = expected->cell;
            QVERIFY2(answers[0] == CellText(cell.X, cell.Y),
                     (where + " -> " + answers[0].c_str() + ", expected " +
                      CellText(cell.X, cell.Y).c_str()).constData());
            model.Add(cell.X, cell.Y, 1);
            ++stepsSeen[static_cast<std::size_t>(expected->step)];
        };
        const auto opponentMove = [&] {
            const auto cell = scenario.EmptyCell(model);
            if (!cell)
                return;
            model.Add((*cell)[0], (*cell)[1], 2);
            expectMove("TURN " + CellText((*cell)[0], (*cell)[1]));
        };

        const int kind = index % 3;
        if (kind == 0) {
            // A game the engine opens.
            expectMove("BEGIN");
        } else if (kind == 2) {
            // A position given whole, in random order and density,
            // sometimes filling the field to the last cell.
            std::vector<std::array<int, 2>> cells;
            for (int x = 0; x < 20; ++x)
                for (int y = 0; y < 20; ++y)
                    cells.push_back({x, y});
            std::ranges::shuffle(cells, scenario.Random());
            const int density = scenario.Uniform(0, 9);
            const int count = density < 7 ? scenario.Uniform(0, 120)
                              : density < 9 ? scenario.Uniform(120, 360)
                                            : scenario.Uniform(380, 400);
            session.HandleLine("BOARD");
            for (int i = 0; i < count; ++i) {
                const auto [x, y] = cells[static_cast<std::size_t>(i)];
                const int owner = scenario.Chance(0.5) ? 1 : 2;
                if (scenario.Chance(0.03)) {
                    // A field-3 line closes its cell.
                    QVERIFY(session.HandleLine(CellText(x, y) + ",3").empty());
                    model.Add(x, y, 3);
                    continue;
                }
                QVERIFY(session.HandleLine(CellText(x, y) + "," + std::to_string(owner)).empty());
                model.Add(x, y, owner);
            }
            expectMove("DONE");
        }
        if (QTest::currentTestFailed())
            return;
        // Then a game goes on: opponent's moves, now and then one taken back.
        const int turns = scenario.Uniform(1, 30);
        for (int turn = 0; turn < turns; ++turn) {
            if (!model.Stones().empty() && scenario.Chance(0.1)) {
                const ModelStone taken =
                    model.Stones()[static_cast<std::size_t>(scenario.Uniform(0, static_cast<int>(model.Stones().size()) - 1))];
                const auto answers = session.HandleLine("TAKEBACK " + CellText(taken.x, taken.y));
                if (taken.owner == 3) {
                    // A closed cell holds no stone to take back.
                    QVERIFY(answers.size() == 1 && answers[0].starts_with("ERROR "));
                } else {
                    QCOMPARE(answers, std::vector<std::string>{"OK"});
                    model.Remove(taken.x, taken.y);
                }
            }
            opponentMove();
            if (QTest::currentTestFailed())
                return;
        }
    }

    QString seen;
    for (std::size_t step = 0; step < stepsSeen.size(); ++step)
        if (stepsSeen[step])
            seen += QStringLiteral(" %1:%2").arg(step == stepsSeen.size() - 1 ? QStringLiteral("none")
                                                                              : QString::number(step))
                        .arg(stepsSeen[step]);
    qInfo("%d answers compared over %d scenarios; by step%s", compared, kScenarios, qPrintable(seen));
    QVERIFY(compared >= kScenarios);
}

QTEST_GUILESS_MAIN(EngineChoiceTest)
#include "tst_EngineChoice.moc"
