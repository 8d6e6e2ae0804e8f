// The computer's move choice: the opening rules, the cascade's priority
// order, and the nearest-empty-cell fallback when nothing matches; and the
// same choice on the console engine's other fields (smaller squares, closed
// cells).

#include "BoardText.h"
#include "EqualityPositions.h"
#include "opponent/MoveChoice.h"
#include "opponent/NearestEmptyCell.h"
#include "opponent/CascadeTable.h"
#include "opponent/PatternPass.h"
#include "PlainScanner.h"

#include <QtTest>

#include <limits>
#include <random>

using namespace quinarelle;
using namespace quinarelle::testing;

namespace {

QString ChoiceText(const std::optional<MoveChoice>& choice) {
    if (!choice)
        return "none";
    return QString::fromStdString(CellText(choice->cell)) + " step " +
           QString::number(choice->step);
}

// A full field without a five, whose pattern gives no analysis a shape to
// match around the cells (9, 9) and (11, 9) once they are emptied.
Board PatternedField() {
    return FieldTiledWith({"chcc", "ccch", "ccch", "hchh"});
}

// Closed cells given as "x,y x,y ...".
FieldShape ShapeOf(int size, const QString& closed) {
    FieldShape shape;
    shape.size = size;
    for (const QString& cell : closed.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList xy = cell.split(QLatin1Char(','));
        shape.closed[xy[0].toInt()] |= ColumnBits{1} << xy[1].toInt();
    }
    return shape;
}

} // namespace

class MoveChoiceTest : public QObject {
    Q_OBJECT

private slots:
    void choosesCell_data();
    void choosesCell();
    void fallbackOnNearlyFullField_data();
    void fallbackOnNearlyFullField();
    void fullFieldGivesNothing();
    void nearestEmptyCell_data();
    void nearestEmptyCell();
    void cascadeScansEveryRange_data();
    void cascadeScansEveryRange();
    void shapedChoiceOnTheGamesFieldIsTheGamesChoice();
    void shapedChoiceStaysInsideAndOpen_data();
    void shapedChoiceStaysInsideAndOpen();
};

// Columns: HumanFirst, MoveCount, the stones, the human's stone just placed
// (LastX, LastY), the expected "cell step n", and the field: size 0 the
// game's own (the game's call, the plain scanner and the default shape all
// agree), else a square of that size with its closed cells.
void MoveChoiceTest::choosesCell_data() {
    QTest::addColumn<bool>("humanFirst");
    QTest::addColumn<int>("moveCount");
    QTest::addColumn<QString>("stones");
    QTest::addColumn<int>("lastX");
    QTest::addColumn<int>("lastY");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("closed");

    auto row = [](const char* name, bool humanFirst, int moveCount, const char* stones, int lastX,
                  int lastY, const char* expected) {
        QTest::newRow(name) << humanFirst << moveCount << QString(stones) << lastX << lastY
                            << QString(expected) << 0 << QString();
    };
    auto shaped = [](const char* name, int size, const char* closed, bool humanFirst, int moveCount,
                     const char* stones, int lastX, int lastY, const char* expected) {
        QTest::newRow(name) << humanFirst << moveCount << QString(stones) << lastX << lastY
                            << QString(expected) << size << QString(closed);
    };

    // Openings.
    row("answer to the first stone", true, 1, "h3,7", 3, 7, "11,11 step 0");
    row("answer to a first stone on 11,11", true, 1, "h11,11", 11, 11, "10,11 step 0");
    row("computer opens", false, 0, "", 0, 0, "10,10 step 0");
    // Set-up positions: an occupied opening cell hands over to the cascade.
    row("both answer cells taken", true, 1, "h11,11 c10,11", 11, 11, "9,11 step 24");
    row("opening cell taken", false, 0, "h10,10", 10, 10, "9,9 step 25");

    // The second move after the computer opened: Analiz1 and LastX's parity.
    row("odd column: extend right", false, 1, "c10,10 h13,10", 13, 10, "11,10 step 24");
    row("even column: extend left", false, 1, "c10,10 h12,10", 12, 10, "9,10 step 24");
    row("left blocked: extend up", false, 1, "c10,10 h8,10", 8, 10, "10,9 step 24");

    // Priority.
    row("own five before blocking a four", true, 5,
        "h3,2 h4,2 h5,2 h6,2 c3,10 c4,10 c5,10 c6,10 h9,9", 9, 9, "7,10 step 1");
    row("own column five", true, 5, "c14,3 c14,4 c14,5 c14,6 h3,2 h4,2 h5,2 h6,2 h9,9", 9, 9,
        "14,7 step 2");
    row("human four at the right edge", true, 5, "h16,5 h17,5 h18,5 h19,5 c10,10 c3,3 c12,12",
        19, 5, "15,5 step 4");
    row("human four at the bottom edge", true, 5, "h5,16 h5,17 h5,18 h5,19 c10,10 c3,3 c12,12",
        5, 19, "5,15 step 5");
    row("human open three in a row: larger column", true, 4, "h5,7 h6,7 h7,7 c10,10 c12,12", 7, 7,
        "8,7 step 4");
    row("human open three in a column: larger row", true, 4, "h6,4 h6,5 h6,6 c10,10 c12,12", 6,
        6, "6,7 step 5");
    row("human row three before column four", true, 7,
        "h5,7 h6,7 h7,7 h12,3 h12,4 h12,5 h12,6 c10,10 c12,12 c3,3", 12, 6, "8,7 step 4");
    row("human gap before own gap", true, 4, "h5,7 h7,7 h8,7 c5,12 c6,12 c8,12", 8, 7,
        "6,7 step 10");
    row("human corner before own gap", true, 4, "h4,5 h5,4 h5,6 c10,12 c11,12 c13,12", 5, 6,
        "5,5 step 13");
    row("own gap", true, 3, "c5,12 c6,12 c8,12 h1,1 h19,19 h1,19", 1, 19, "7,12 step 14");
    row("own three", true, 3, "c5,7 c6,7 c7,7 h1,1 h19,19 h1,19", 1, 19, "8,7 step 17");
    row("own corner", true, 3, "c4,5 c5,4 c5,6 h1,1 h19,19 h1,19", 1, 19, "5,5 step 20");
    row("own pair", true, 2, "c5,7 c6,7 h1,1 h19,19", 1, 19, "7,7 step 21");

    // Nothing to extend: the empty field cell nearest the human's stone.
    row("human first stone while the computer was to open", false, 1, "h7,7", 7, 7,
        "6,6 step 25");
    row("no stone, LastX/LastY off the field", true, 0, "", 0, 0, "1,1 step 25");
    row("computer stone boxed in", true, 3, "c1,1 h2,1 h1,2 h19,19", 19, 19, "18,18 step 25");

    // The console engine's other fields.
    // Openings around the centre, (size + 1) / 2.
    shaped("15: computer opens", 15, "", false, 0, "", 0, 0, "8,8 step 0");
    shaped("16: computer opens", 16, "", false, 0, "", 0, 0, "8,8 step 0");
    shaped("17: answer to the first stone", 17, "", true, 1, "h1,1", 1, 1, "10,10 step 0");
    shaped("15: answer to a stone on the cell", 15, "", true, 1, "h9,9", 9, 9, "8,9 step 0");
    shaped("15: answer cell closed", 15, "9,9", true, 1, "h1,1", 1, 1, "8,9 step 0");
    shaped("19: opening cell closed", 19, "10,10", false, 0, "", 0, 0, "1,1 step 25");
    // A closed cell is nobody's stone: never chosen, yet the open end of a
    // three ("o S S S E": the E cannot be it, the o can).
    shaped("three against a closed cell", 19, "8,5", true, 3, "h5,5 h6,5 h7,5 c12,12", 7, 5,
        "4,5 step 4");
    shaped("three without it", 19, "", true, 3, "h5,5 h6,5 h7,5 c12,12", 7, 5, "8,5 step 4");
    // The edge of a smaller field is the edge: a four against it is
    // completed at its other end, and no window reaches past it.
    shaped("15: four against the right edge", 15, "", true, 2, "c12,15 c13,15 c14,15 c15,15 h1,1 h3,1",
        3, 1, "11,15 step 1");
    shaped("15: four against the bottom edge", 15, "", true, 2, "c15,12 c15,13 c15,14 c15,15 h1,1 h3,1",
        3, 1, "15,11 step 2");
    // As at the game's own edge, a three whose far end is off the field is
    // no run the blocking steps look for.
    shaped("18: three against the edge", 18, "", false, 3, "h16,18 h17,18 h18,18 c1,1", 18, 18,
        "1,2 step 24");
    shaped("19: the same at the game's edge (odd LastX)", 19, "", false, 3, "h17,19 h18,19 h19,19 c1,1",
        19, 19, "2,1 step 24");
    // The fallback keeps to the field's open cells: (15,15) is closed, so
    // the nearest ring is the next one.
    shaped("15: fallback from beyond the field", 15, "15,15", false, 1, "h15,14", 40, 40,
        "14,14 step 25");
}

void MoveChoiceTest::choosesCell() {
    QFETCH(bool, humanFirst);
    QFETCH(int, moveCount);
    QFETCH(QString, stones);
    QFETCH(int, lastX);
    QFETCH(int, lastY);
    QFETCH(QString, expected);
    QFETCH(int, size);
    QFETCH(QString, closed);

    const Board board = BoardFromStones(stones.toStdString());
    const MoveContext context{humanFirst, static_cast<std::uint16_t>(moveCount), lastX, lastY};
    if (size != 0) {
        QCOMPARE(ChoiceText(ChooseComputerMove(board, context, ShapeOf(size, closed))), expected);
        return;
    }
    QCOMPARE(ChoiceText(ChooseComputerMove(board, context)), expected);
    QCOMPARE(ChoiceText(reference::ChooseComputerMove(board, context)), expected);
    QCOMPARE(ChoiceText(ChooseComputerMove(board, context, FieldShape{})), expected);
}

void MoveChoiceTest::fallbackOnNearlyFullField_data() {
    QTest::addColumn<int>("lastX");
    QTest::addColumn<int>("lastY");
    QTest::addColumn<QString>("expected");

    QTest::newRow("between the holes: the left one") << 10 << 9 << "9,9 step 25";
    QTest::newRow("nearer the right hole") << 12 << 8 << "11,9 step 25";
    QTest::newRow("from off the field") << 0 << 0 << "9,9 step 25";
    QTest::newRow("equally far, same row: the left one") << 19 << 19 << "9,9 step 25";
}

void MoveChoiceTest::fallbackOnNearlyFullField() {
    QFETCH(int, lastX);
    QFETCH(int, lastY);
    QFETCH(QString, expected);

    Board board = PatternedField();
    board(9, 9) = csEmpty;
    board(11, 9) = csEmpty;
    const std::optional<MoveChoice> choice =
        ChooseComputerMove(board, MoveContext{true, 120, lastX, lastY});
    QCOMPARE(ChoiceText(choice), expected);
}

void MoveChoiceTest::fullFieldGivesNothing() {
    const Board board = PatternedField();
    QCOMPARE(ChoiceText(ChooseComputerMove(board, MoveContext{true, 181, 10, 10})),
             QString("none"));
    QCOMPARE(ChoiceText(ChooseComputerMove(board, MoveContext{false, 0, 0, 0})), QString("none"));
}

void MoveChoiceTest::nearestEmptyCell_data() {
    QTest::addColumn<QString>("stones");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QString>("expected");

    constexpr int lowest = std::numeric_limits<std::int32_t>::min();
    constexpr int highest = std::numeric_limits<std::int32_t>::max();
    const QString ringAround55 = "h4,4 h5,4 h6,4 h4,5 h5,5 h6,5 h4,6 h5,6 h6,6";

    QTest::newRow("the cell itself") << "" << 5 << 5 << "5,5";
    QTest::newRow("ring 1: top row first") << "h5,5" << 5 << 5 << "4,4";
    QTest::newRow("ring 1: then the left") << "h4,4 h5,4 h6,4 h5,5" << 5 << 5 << "4,5";
    QTest::newRow("ring 1: then the right") << "h4,4 h5,4 h6,4 h4,5 h5,5" << 5 << 5 << "6,5";
    QTest::newRow("ring 2: top-left") << ringAround55 << 5 << 5 << "3,3";
    QTest::newRow("field corner") << "h19,19" << 19 << 19 << "18,18";
    QTest::newRow("from 0,0") << "" << 0 << 0 << "1,1";
    QTest::newRow("from 0,0, first cell taken") << "h1,1" << 0 << 0 << "2,1";
    QTest::newRow("from far below-left") << "" << -100 << 500 << "1,19";
    QTest::newRow("from the extremes") << "" << lowest << highest << "1,1";
}

void MoveChoiceTest::nearestEmptyCell() {
    QFETCH(QString, stones);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QString, expected);

    const Board board = BoardFromStones(stones.toStdString());
    QCOMPARE(QString::fromStdString(CellText(NearestEmptyCell(board, x, y))), expected);
}

// With nothing to match, every step of the cascade runs every pass over its
// whole ranges: the positions add up to the ranges' total, 600 fewer when
// the rightward extension of Analiz1 is skipped.
void MoveChoiceTest::cascadeScansEveryRange_data() {
    QTest::addColumn<int>("lastX");
    QTest::addColumn<int>("expected");

    QTest::newRow("odd LastX") << 7 << 35480;
    QTest::newRow("even LastX") << 8 << 34880;
}

void MoveChoiceTest::cascadeScansEveryRange() {
    QFETCH(int, lastX);
    QFETCH(int, expected);

    // The passes of the 24 steps, in cascade order (Analiz4Hor, Analiz3Hor
    // and the others that run twice are counted twice).
    int inRanges = 0;
    int onField = 0;
    for (const CascadeStep& step : kCascade) {
        std::span<const PatternPass> passes = step.passes;
        // Analiz1's rightward pass runs only after a stone in an odd column.
        if (step.firstPassNeedsOddLastX && (lastX & 1) == 0)
            passes = passes.subspan(1);
        for (const PatternPass& pass : passes) {
            inRanges += PositionsInRanges(pass);
            onField += PositionsOnField(pass);
        }
    }
    QCOMPARE(inRanges, expected);

    // And a board on which nothing matches does run to the end.
    Board board;
    board(lastX, 7) = csHuman;
    const std::optional<MoveChoice> choice =
        ChooseComputerMove(board, MoveContext{false, 1, lastX, 7});
    QVERIFY(choice);
    QCOMPARE(choice->step, kFallbackStep);
    qInfo("window positions in the ranges %d, on the field and tested %d", inRanges, onField);
}

// The default shape is the game's field: the same cell and step everywhere.
void MoveChoiceTest::shapedChoiceOnTheGamesFieldIsTheGamesChoice() {
    reference::EqualityPositions positions(77);
    for (int i = 0; i < 30000; ++i) {
        const reference::Position position = positions.Next();
        const auto game = ChooseComputerMove(position.board, position.context);
        const auto shaped = ChooseComputerMove(position.board, position.context, FieldShape{});
        QVERIFY2(ChoiceText(game) == ChoiceText(shaped),
                 qPrintable(ChoiceText(game) + " against " + ChoiceText(shaped) + " on\n" +
                            QString::fromStdString(reference::PositionText(position))));
    }
}

void MoveChoiceTest::shapedChoiceStaysInsideAndOpen_data() {
    QTest::addColumn<int>("size");
    for (int size : {15, 16, 17, 18, 19})
        QTest::newRow(qPrintable(QString::number(size))) << size;
}

// Random fills of the square, some cells closed: every choice is an empty,
// open cell of the square, and only a square without such a cell has none.
void MoveChoiceTest::shapedChoiceStaysInsideAndOpen() {
    QFETCH(int, size);
    std::mt19937 random(static_cast<std::uint32_t>(size));
    for (int i = 0; i < 4000; ++i) {
        Board board;
        FieldShape shape;
        shape.size = size;
        const double density = std::uniform_real_distribution<double>(0.0, 1.0)(random);
        int open = 0;
        for (int x = 1; x <= size; ++x)
            for (int y = 1; y <= size; ++y) {
                const double roll = std::uniform_real_distribution<double>(0.0, 1.0)(random);
                if (roll < density * 0.1)
                    shape.closed[x] |= ColumnBits{1} << y;
                else if (roll < density)
                    board(x, y) = roll < density * 0.55 ? csHuman : csComputer;
                else
                    ++open;
            }
        const MoveContext context{random() % 2 == 0, static_cast<std::uint16_t>(random() % 3),
                                  static_cast<std::int32_t>(random() % 21),
                                  static_cast<std::int32_t>(random() % 21)};
        const auto choice = ChooseComputerMove(board, context, shape);
        if (open == 0) {
            QVERIFY(!choice);
            continue;
        }
        QVERIFY(choice);
        const Cell cell = choice->cell;
        QVERIFY2(cell.X >= 1 && cell.X <= size && cell.Y >= 1 && cell.Y <= size &&
                     board(cell.X, cell.Y) == csEmpty && ((shape.closed[cell.X] >> cell.Y) & 1u) == 0,
                 qPrintable(ChoiceText(choice)));
    }
}

QTEST_APPLESS_MAIN(MoveChoiceTest)
#include "tst_MoveChoice.moc"
