// A turn's rules: which human cells are refused, which answers are
// recorded, what the computer reads, and whose five ends the game.

#include "BoardText.h"
#include "game/Turn.h"

#include <QtTest>

using namespace quinarelle;
using namespace quinarelle::testing;

// QTest columns and QFETCH carry Cell through QVariant, which needs this registration. It stands
// at global scope, outside the namespaces, and before addColumn<Cell> uses the type.
Q_DECLARE_METATYPE(quinarelle::Cell)

namespace {

// Only X is compared with this value, so an answer with X = -1 counts as a pass whatever its Y.
constexpr Cell kNoAnswer{-1, -1};

// A computer that always answers `cell` (kNoAnswer: it passes) and notes
// what it read.
struct FixedAnswer {
    explicit FixedAnswer(Cell answer) : cell(answer) {}

    Cell cell;
    int calls = 0;
    Board board;
    MoveContext context;

    // The returned function holds a pointer to this object, so the object must outlive the call it
    // is passed to. The board and context are copied before the answer is returned, so they show
    // the position as it was before the computer's stone.
    AnswerChooser Chooser() {
        return [this](const Board& seen, const MoveContext& read) -> std::optional<Cell> {
            ++calls;
            board = seen;
            context = read;
            if (cell.X == kNoAnswer.X)
                return std::nullopt;
            return cell;
        };
    }
};

} // namespace

class TurnTest : public QObject {
    Q_OBJECT

private slots:
    // Each row's values must follow the order and types of these columns. turn() runs once per
    // row.
    void turn_data() {
        QTest::addColumn<QString>("stones");
        QTest::addColumn<Cell>("human");
        QTest::addColumn<Cell>("answer");
        QTest::addColumn<bool>("humanPlaced");
        QTest::addColumn<bool>("answerRecorded");
        QTest::addColumn<bool>("onEmptyField");
        QTest::addColumn<QString>("five");   // whose five the turn reports

        QTest::newRow("plain turn") << "" << Cell{9, 9} << Cell{10, 10} << true << true << true << "none";
        QTest::newRow("margin column refused") << "" << Cell{0, 5} << Cell{10, 10} << false << false << false << "none";
        QTest::newRow("beyond the field refused") << "" << Cell{20, 5} << Cell{10, 10} << false << false << false << "none";
        QTest::newRow("occupied refused") << "c9,9" << Cell{9, 9} << Cell{10, 10} << false << false << false << "none";
        QTest::newRow("computer passes") << "" << Cell{9, 9} << kNoAnswer << true << false << false << "none";
        QTest::newRow("answer off the grid ignored") << "" << Cell{9, 9} << Cell{27, 3} << true << false << false << "none";
        // The grid's cells past the field and occupied ones are recorded,
        // flagged for the headless checks.
        QTest::newRow("answer past the field") << "" << Cell{9, 9} << Cell{20, 3} << true << true << false << "none";
        // Here the human's stone on 9,9 is replaced, so the expected board ends with a computer
        // stone there.
        QTest::newRow("answer on the human's stone") << "" << Cell{9, 9} << Cell{9, 9} << true << true << false << "none";
        QTest::newRow("human five") << "h1,1 h2,1 h3,1 h4,1" << Cell{5, 1} << Cell{10, 10} << true << true << true << "human";
        // The human's five does not stop the computer from being asked: turn() expects one call
        // here too.
        QTest::newRow("human five, computer passes") << "h1,1 h2,1 h3,1 h4,1" << Cell{5, 1} << kNoAnswer << true << false << false << "human";
        QTest::newRow("computer five") << "c1,3 c2,3 c3,3 c4,3" << Cell{9, 9} << Cell{5, 3} << true << true << true << "computer";
        // The human's stone on 5,1 completes row 1, then the answer on 5,3 completes row 3. The
        // turn must report only the second five.
        QTest::newRow("both fives: the computer wins")
            << "h1,1 h2,1 h3,1 h4,1 c1,3 c2,3 c3,3 c4,3" << Cell{5, 1} << Cell{5, 3} << true << true << true << "computer";
    }

    void turn() {
        QFETCH(QString, stones);
        QFETCH(Cell, human);
        QFETCH(Cell, answer);
        QFETCH(bool, humanPlaced);
        QFETCH(bool, answerRecorded);
        QFETCH(bool, onEmptyField);
        QFETCH(QString, five);

        const Board before = BoardFromStones(stones.toStdString());
        Board board = before;
        // HumanFirst false, MoveCount 4, last cell 7,8. No row plays on 7,8, so a last cell left
        // unchanged would fail the checks at the end.
        MoveContext context{false, 4, 7, 8};
        FixedAnswer computer{answer};
        const Turn turn = PlayTurn(board, context, human, computer.Chooser());

        QCOMPARE(turn.humanPlaced, humanPlaced);
        QCOMPARE(turn.answer.cell.has_value(), answerRecorded);
        QCOMPARE(turn.answer.onEmptyField, onEmptyField);
        QCOMPARE(QString(turn.answer.computerFive ? "computer" : turn.humanFive ? "human" : "none"), five);
        // The line above looks at computerFive first and would hide a humanFive set along with it.
        QVERIFY(!(turn.answer.computerFive && turn.humanFive));

        Board expected = before;
        if (humanPlaced) {
            // The computer read the board with the stone, the stone as the
            // last one and the move counted.
            expected(human.X, human.Y) = csHuman;
            QCOMPARE(computer.calls, 1);
            QVERIFY(computer.board == expected);
            QCOMPARE(int(computer.context.MoveCount), 5);
            QCOMPARE(computer.context.LastX, human.X);
            QCOMPARE(computer.context.LastY, human.Y);
            QVERIFY(!computer.context.HumanFirst);
        } else {
            QCOMPARE(computer.calls, 0);
            QCOMPARE(int(context.MoveCount), 4);
        }
        // Written after the human's stone, so that an answer on the same cell wins in the expected
        // board as well.
        if (answerRecorded)
            expected(answer.X, answer.Y) = csComputer;
        QVERIFY(board == expected);
        // The last stone played, or the refused cell.
        const Cell last = answerRecorded ? answer : human;
        // With 9,9 answered by 10,10 this is 10; when the computer passes it stays 9. A refused
        // 0,5 gives 0, although no stone was placed and the count is still 4.
        QCOMPARE(context.LastX, last.X);
        QCOMPARE(context.LastY, last.Y);
    }

    // The opening stone: recorded, the earlier game's last cell replaced.
    void opening() {
        Board board;
        MoveContext context{false, 0, 3, 4};
        FixedAnswer computer{Cell{10, 10}};
        const Answer answer = PlayAnswer(board, context, computer.Chooser());
        QVERIFY(answer.cell && answer.onEmptyField && !answer.computerFive);
        // The chooser still read the old last cell 3,4; the context moves to 10,10 only with the
        // recorded answer.
        QCOMPARE(computer.context.LastX, 3);
        QCOMPARE(board(10, 10), csComputer);
        QCOMPARE(context.LastX, 10);
        // The computer's stone does not raise the count, unlike the human's in turn(), where 4
        // becomes 5.
        QCOMPARE(int(context.MoveCount), 0);
    }
};

// No application object is created, so the tests here cannot rely on an event loop.
QTEST_APPLESS_MAIN(TurnTest)
#include "tst_Turn.moc"
