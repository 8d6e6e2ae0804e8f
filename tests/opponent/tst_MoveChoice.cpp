// The computer's move choice: the opening rules, the cascade's priority
// order, and the nearest-empty-cell fallback when nothing matches.

#include "BoardText.h"
#include "opponent/MoveChoice.h"
#include "opponent/NearestEmptyCell.h"
#include "opponent/CascadeTable.h"
#include "opponent/PatternPass.h"
#include "PlainScanner.h"

#include <QtTest>

#include <limits>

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
};

// Columns: HumanFirst, MoveCount, the stones, the human's stone just placed
// (LastX, LastY), and the expected "cell step n".
void MoveChoiceTest::choosesCell_data() {
    QTest::addColumn<bool>("humanFirst");
    QTest::addColumn<int>("moveCount");
    QTest::addColumn<QString>("stones");
    QTest::addColumn<int>("lastX");
    QTest::addColumn<int>("lastY");
    QTest::addColumn<QString>("expected");

    auto row = [](const char* name, bool humanFirst, int moveCount, const char* stones, int lastX,
                  int lastY, const char* expected) {
        QTest::newRow(name) << humanFirst << moveCount << QString(stones) << lastX << lastY
                            << QString(expected);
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
}

void MoveChoiceTest::choosesCell() {
    QFETCH(bool, humanFirst);
    QFETCH(int, moveCount);
    QFETCH(QString, stones);
    QFETCH(int, lastX);
    QFETCH(int, lastY);
    QFETCH(QString, expected);

    const Board board = BoardFromStones(stones.toStdString());
    const MoveContext context{humanFirst, static_cast<std::uint16_t>(moveCount), lastX, lastY};
    QCOMPARE(ChoiceText(ChooseComputerMove(board, context)), expected);
    QCOMPARE(ChoiceText(reference::ChooseComputerMove(board, context)), expected);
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

QTEST_APPLESS_MAIN(MoveChoiceTest)
#include "tst_MoveChoice.moc"
