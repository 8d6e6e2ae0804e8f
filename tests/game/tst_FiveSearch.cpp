// The search for five: which five is found when there are several, the
// order of its cells, and what never counts as five; the mask search and
// the plain one both.

#include "BoardText.h"
#include "game/FiveSearch.h"
#include "PlainFiveSearch.h"

#include <QtTest>

using namespace quinarelle;
using namespace quinarelle::testing;

namespace {

// Gives a search result as text: "none" when nothing was found, otherwise the five cells joined by
// spaces in the order the search returned them. Comparing this text therefore checks the order of
// the cells as well as which five was chosen.
QString FiveText(const std::optional<FiveCells>& five) {
    if (!five)
        return "none";
    QStringList cells;
    for (const Cell& cell : *five)
        cells << QString::fromStdString(CellText(cell));
    return cells.join(' ');
}

} // namespace

class FiveSearchTest : public QObject {
    Q_OBJECT

private slots:
    void findsTheFirstFive_data();
    void findsTheFirstFive();
    void fullBoardWithoutFive();
};

// A stone is a side letter followed by column and row, so "c9,2" lies in column 9, row 2. Side 1
// owns the h stones and side 2 the c stones. Expected cells carry no letter.
void FiveSearchTest::findsTheFirstFive_data() {
    QTest::addColumn<QString>("stones");
    QTest::addColumn<int>("side");
    QTest::addColumn<QString>("expected");

    QTest::newRow("row") << "h3,4 h4,4 h5,4 h6,4 h7,4" << 1 << "3,4 4,4 5,4 6,4 7,4";
    QTest::newRow("column") << "c9,2 c9,3 c9,4 c9,5 c9,6" << 2 << "9,2 9,3 9,4 9,5 9,6";
    // A rising five starts at its lower-left stone.
    QTest::newRow("rising diagonal") << "h3,10 h4,9 h5,8 h6,7 h7,6" << 1
                                     << "3,10 4,9 5,8 6,7 7,6";
    QTest::newRow("falling diagonal") << "h5,5 h6,6 h7,7 h8,8 h9,9" << 1
                                      << "5,5 6,6 7,7 8,8 9,9";
    QTest::newRow("the other side's five") << "h3,4 h4,4 h5,4 h6,4 h7,4" << 2 << "none";
    QTest::newRow("four") << "h3,4 h4,4 h5,4 h6,4" << 1 << "none";
    // The c stone at 5,4 splits the row into runs of two and three, so five h stones in one row
    // are not enough.
    QTest::newRow("broken by the other side") << "h3,4 h4,4 c5,4 h6,4 h7,4 h8,4" << 1 << "none";
    QTest::newRow("broken by a gap") << "h3,4 h4,4 h6,4 h7,4 h8,4" << 1 << "none";
    QTest::newRow("on the field's last cells") << "h15,19 h16,19 h17,19 h18,19 h19,19" << 1
                                               << "15,19 16,19 17,19 18,19 19,19";
    // Six in a row holds two fives, starting at columns 2 and 3; the one from column 2 is
    // expected.
    QTest::newRow("row of six: leftmost five") << "h2,8 h3,8 h4,8 h5,8 h6,8 h7,8" << 1
                                               << "2,8 3,8 4,8 5,8 6,8";
    QTest::newRow("column of six: topmost five") << "h4,2 h4,3 h4,4 h4,5 h4,6 h4,7" << 1
                                                 << "4,2 4,3 4,4 4,5 4,6";
    QTest::newRow("rising six: smallest start column")
        << "h3,10 h4,9 h5,8 h6,7 h7,6 h8,5" << 1 << "3,10 4,9 5,8 6,7 7,6";
    QTest::newRow("falling six: smallest start column")
        << "h5,5 h6,6 h7,7 h8,8 h9,9 h10,10" << 1 << "5,5 6,6 7,7 8,8 9,9";
    // Rows: the smaller row wins whatever the columns.
    QTest::newRow("two rows") << "h2,9 h3,9 h4,9 h5,9 h6,9 h12,4 h13,4 h14,4 h15,4 h16,4" << 1
                              << "12,4 13,4 14,4 15,4 16,4";
    // Columns and diagonals: the smaller column wins whatever the rows.
    QTest::newRow("two columns") << "h3,12 h3,13 h3,14 h3,15 h3,16 h8,1 h8,2 h8,3 h8,4 h8,5" << 1
                                 << "3,12 3,13 3,14 3,15 3,16";
    // The five from 3,18 beats the one from 4,10, although it lies lower and its stones are listed
    // second.
    QTest::newRow("two rising diagonals")
        << "h4,10 h5,9 h6,8 h7,7 h8,6 h3,18 h4,17 h5,16 h6,15 h7,14" << 1
        << "3,18 4,17 5,16 6,15 7,14";
    QTest::newRow("two falling diagonals")
        << "h5,1 h6,2 h7,3 h8,4 h9,5 h4,12 h5,13 h6,14 h7,15 h8,16" << 1
        << "4,12 5,13 6,14 7,15 8,16";
    // Both fives share the stone 7,7. The row wins although the column starts higher up, at row 3.
    QTest::newRow("row and column through one stone")
        << "h7,3 h7,4 h7,5 h7,6 h7,7 h3,7 h4,7 h5,7 h6,7" << 1 << "3,7 4,7 5,7 6,7 7,7";
    // Direction counts before position: the column at 12 wins over a rising five that starts at
    // column 2.
    QTest::newRow("column before rising diagonal")
        << "h12,3 h12,4 h12,5 h12,6 h12,7 h2,9 h3,8 h4,7 h5,6 h6,5" << 1
        << "12,3 12,4 12,5 12,6 12,7";
    QTest::newRow("rising before falling diagonal")
        << "h1,1 h2,2 h3,3 h4,4 h5,5 h10,15 h11,14 h12,13 h13,12 h14,11" << 1
        << "10,15 11,14 12,13 13,12 14,11";
}

void FiveSearchTest::findsTheFirstFive() {
    QFETCH(QString, stones);
    QFETCH(int, side);
    QFETCH(QString, expected);

    const Board board = BoardFromStones(stones.toStdString());
    QCOMPARE(FiveText(FindFive(board, side)), expected);
    // Each search is held against the written expectation, not against the other, so a mistake
    // common to both still fails.
    QCOMPARE(FiveText(reference::FindFive(board, side)), expected);
}

void FiveSearchTest::fullBoardWithoutFive() {
    // No line of this pattern holds more than two stones of one side.
    const Board board = FieldTiledWith({"hhcc", "cchh"});
    // Both sides are asked, as either one's stones could form a five.
    QCOMPARE(FiveText(FindFive(board, csHuman)), QString("none"));
    QCOMPARE(FiveText(FindFive(board, csComputer)), QString("none"));
}

QTEST_APPLESS_MAIN(FiveSearchTest)
#include "tst_FiveSearch.moc"
