// The pattern analyses one by one: the cell each chooses on the worked
// positions, which match wins when several would, and the edge of the
// playing field, beyond which no cell meets any condition. Each case is
// run through the compiled form and through the plain scanner.

#include "BoardText.h"
#include "opponent/Analyses.h"
#include "opponent/AnalysisTables.h"
#include "PlainScanner.h"

#include <QtTest>

#include <functional>
#include <map>
#include <span>

using namespace quinarelle;
using namespace quinarelle::testing;

namespace {

// Every analysis under one signature: side, other side, and LastX for
// Analiz1; the analyses without arguments ignore the sides.
using AnyAnalysis = std::function<std::optional<Cell>(const Board&, int, int, int)>;

// An analysis by name: its compiled form, and its pass table with the sides
// it runs for, for the plain scanner.
struct NamedAnalysis {
    AnyAnalysis compiled;
    std::span<const PatternPass> passes;
    bool sided = true;   // false: always the computer against the human
};

// The cell each form chooses.
struct Answers {
    std::optional<Cell> compiled;
    std::optional<Cell> plain;
};

Answers RunAnalysis(const QString& name, const Board& board, int side, int lastX) {
    const int other = side == csHuman ? csComputer : csHuman;
    auto sided = [](auto analysis, std::span<const PatternPass> passes) {
        return NamedAnalysis{
            [analysis](const Board& b, int s, int o, int) { return analysis(b, s, o); }, passes};
    };
    auto unsided = [](auto analysis, std::span<const PatternPass> passes) {
        return NamedAnalysis{[analysis](const Board& b, int, int, int) { return analysis(b); },
                             passes, false};
    };
    static const std::map<QString, NamedAnalysis> analyses = {
        {"Analiz4Hor", sided(Analiz4Hor, kAnaliz4HorPasses)},
        {"Analiz4Ver", sided(Analiz4Ver, kAnaliz4VerPasses)},
        {"Analiz4Diag", sided(Analiz4Diag, kAnaliz4DiagPasses)},
        {"Analiz3Hor", sided(Analiz3Hor, kAnaliz3HorPasses)},
        {"Analiz3Ver", sided(Analiz3Ver, kAnaliz3VerPasses)},
        {"Analiz3Diag", sided(Analiz3Diag, kAnaliz3DiagPasses)},
        {"RazryvHor", sided(RazryvHor, kRazryvHorPasses)},
        {"RazryvVer", sided(RazryvVer, kRazryvVerPasses)},
        {"RazryvDiag", sided(RazryvDiag, kRazryvDiagPasses)},
        {"Ugolok", sided(Ugolok, kUgolokPasses)},
        {"Analiz2Hor", unsided(Analiz2Hor, kAnaliz2HorPasses)},
        {"Analiz2Ver", unsided(Analiz2Ver, kAnaliz2VerPasses)},
        {"Analiz2Diag", unsided(Analiz2Diag, kAnaliz2DiagPasses)},
        {"Analiz1",
         NamedAnalysis{[](const Board& b, int, int, int x) { return Analiz1(b, x); },
                       kAnaliz1Passes, false}},
    };
    const auto found = analyses.find(name);
    if (found == analyses.end())
        qFatal("no analysis named %s", qPrintable(name));
    const NamedAnalysis& analysis = found->second;

    std::span<const PatternPass> passes = analysis.passes;
    if (name == "Analiz1" && (lastX & 1) == 0)
        passes = passes.subspan(1);
    const int plainSide = analysis.sided ? side : csComputer;
    const int plainOther = analysis.sided ? other : csHuman;
    return {analysis.compiled(board, side, other, lastX),
            reference::RunPasses(passes, board, plainSide, plainOther)};
}

int TablePositions(std::span<const PatternPass> passes) {
    int total = 0;
    for (const PatternPass& pass : passes)
        total += PositionsInRanges(pass);
    return total;
}

} // namespace

class AnalysesTest : public QObject {
    Q_OBJECT

private slots:
    void choosesCell_data();
    void choosesCell();
    void rangesHoldTheirWindowCounts_data();
    void rangesHoldTheirWindowCounts();
    void readsOnlyTheField();
};

// Columns: the analysis, the side it looks for (1 human, 2 computer; the
// other side is the other one), the stones, LastX (Analiz1 only), and the
// chosen cell or "none".
void AnalysesTest::choosesCell_data() {
    QTest::addColumn<QString>("analysis");
    QTest::addColumn<int>("side");
    QTest::addColumn<QString>("stones");
    QTest::addColumn<int>("lastX");
    QTest::addColumn<QString>("expected");

    auto row = [](const char* name, const char* analysis, int side, const char* stones,
                  const char* expected, int lastX = 0) {
        QTest::newRow(name) << QString(analysis) << side << QString(stones) << lastX
                            << QString(expected);
    };

    // Runs of four: the empty end after the four first.
    row("four: end after", "Analiz4Hor", 1, "h5,7 h6,7 h7,7 h8,7", "9,7");
    row("four: end before", "Analiz4Hor", 1, "h5,7 h6,7 h7,7 h8,7 c9,7", "4,7");
    row("four: both ends blocked", "Analiz4Hor", 1, "h5,7 h6,7 h7,7 h8,7 c9,7 c4,7", "none");
    row("four: the other side's", "Analiz4Hor", 2, "h5,7 h6,7 h7,7 h8,7", "none");
    row("fours along X: smaller row", "Analiz4Hor", 1,
        "h2,9 h3,9 h4,9 h5,9 h10,4 h11,4 h12,4 h13,4", "14,4");
    row("fours along Y: smaller column", "Analiz4Ver", 1,
        "h8,2 h8,3 h8,4 h8,5 h3,10 h3,11 h3,12 h3,13", "3,14");
    row("four along Y: end below", "Analiz4Ver", 2, "c4,3 c4,4 c4,5 c4,6", "4,7");
    row("four rising", "Analiz4Diag", 2, "c3,10 c4,9 c5,8 c6,7", "7,6");
    row("four falling", "Analiz4Diag", 2, "c3,3 c4,4 c5,5 c6,6", "7,7");
    row("four rising: end before", "Analiz4Diag", 2, "c3,10 c4,9 c5,8 c6,7 h7,6", "2,11");
    row("four falling: end before", "Analiz4Diag", 2, "c3,3 c4,4 c5,5 c6,6 h7,7", "2,2");
    row("rising four anywhere beats falling", "Analiz4Diag", 2,
        "c3,3 c4,4 c5,5 c6,6 c14,18 c15,17 c16,16 c17,15", "18,14");

    // Runs of three: one end empty, the far end not the other side's.
    row("three: end after", "Analiz3Hor", 1, "h5,7 h6,7 h7,7", "8,7");
    row("three: after blocked", "Analiz3Hor", 1, "h5,7 h6,7 h7,7 c8,7", "none");
    row("three: before blocked", "Analiz3Hor", 1, "h5,7 h6,7 h7,7 c4,7", "none");
    row("four closed after: own stone as o", "Analiz3Hor", 1, "h5,7 h6,7 h7,7 h8,7 c9,7", "4,7");
    row("three along Y: end below", "Analiz3Ver", 1, "h6,4 h6,5 h6,6", "6,7");
    row("three along Y: closed below", "Analiz3Ver", 1, "h6,4 h6,5 h6,6 c6,7", "none");
    row("three along Y: above open", "Analiz3Ver", 1, "h6,4 h6,5 h6,6 h6,7 c6,8", "6,3");
    row("three rising", "Analiz3Diag", 2, "c4,9 c5,8 c6,7", "7,6");
    row("three falling", "Analiz3Diag", 2, "c4,4 c5,5 c6,6", "7,7");
    row("three falling: closed after", "Analiz3Diag", 2, "c4,4 c5,5 c6,6 h7,7", "none");
    row("four falling closed after: own stone as o", "Analiz3Diag", 2, "c3,3 c4,4 c5,5 c6,6 h7,7",
        "2,2");

    // Broken threes: the gap after the first stone over the whole range
    // before the gap before the last one.
    row("gap after the first", "RazryvHor", 1, "h5,7 h7,7 h8,7", "6,7");
    row("gap: framed after by the other", "RazryvHor", 1, "h5,7 h7,7 h8,7 c9,7", "none");
    row("gap: framed before by the other", "RazryvHor", 1, "h5,7 h7,7 h8,7 c4,7", "none");
    row("gap before the last", "RazryvHor", 1, "h5,7 h6,7 h8,7", "7,7");
    row("first gap kind in any row first", "RazryvHor", 1, "h5,7 h6,7 h8,7 h5,9 h7,9 h8,9",
        "6,9");
    row("gap along Y: nothing below looked at", "RazryvVer", 1, "h8,5 h8,7 h8,8 c8,9", "8,6");
    row("gap along Y: framed above", "RazryvVer", 1, "h8,5 h8,7 h8,8 c8,4", "none");
    row("gap rising", "RazryvDiag", 1, "h5,10 h7,8 h8,7", "6,9");
    row("gap falling", "RazryvDiag", 1, "h5,5 h7,7 h8,8", "6,6");
    row("gap of the computer", "RazryvHor", 2, "c5,7 c6,7 c8,7", "7,7");

    // Corners: three sides held, the fourth not looked at.
    row("corner open right", "Ugolok", 1, "h4,5 h5,4 h5,6", "5,5");
    row("corner open left", "Ugolok", 1, "h6,5 h5,4 h5,6", "5,5");
    row("corner open above", "Ugolok", 1, "h4,5 h6,5 h5,6", "5,5");
    row("corner open below", "Ugolok", 1, "h4,5 h6,5 h5,4", "5,5");
    row("corner in row 1", "Ugolok", 1, "h4,1 h6,1 h5,2", "5,1");
    row("corner: fourth side the other's", "Ugolok", 2, "c4,5 c5,4 c5,6 h6,5", "5,5");
    row("corner: candidate taken", "Ugolok", 1, "h4,5 h5,4 h5,6 c5,5", "none");

    // The computer's pairs.
    row("pair along X: right", "Analiz2Hor", 2, "c5,7 c6,7", "7,7");
    row("pair along X: left", "Analiz2Hor", 2, "c5,7 c6,7 h3,7", "4,7");
    row("pair along X: no room", "Analiz2Hor", 2, "c5,7 c6,7 h4,7", "none");
    row("pair along Y: up", "Analiz2Ver", 2, "c8,5 c8,6", "8,4");
    row("pair along Y: down", "Analiz2Ver", 2, "c8,5 c8,6 h8,4", "8,7");
    row("pair along Y: down, far cell not looked at", "Analiz2Ver", 2, "c8,5 c8,6 h8,4 h8,9",
        "8,7");
    row("pair along Y: no room", "Analiz2Ver", 2, "c8,5 c8,6 h8,4 h8,8", "none");
    row("pair rising", "Analiz2Diag", 2, "c5,8 c6,7", "7,6");
    row("pair falling", "Analiz2Diag", 2, "c5,5 c6,6", "7,7");
    row("pair falling: up-left", "Analiz2Diag", 2, "c5,5 c6,6 h7,7", "4,4");
    row("pair: human stones are not C", "Analiz2Hor", 1, "h5,7 h6,7", "none");

    // Single computer stones: right only after an odd column.
    row("single: odd column, right", "Analiz1", 2, "c10,10", "11,10", 13);
    row("single: even column, left", "Analiz1", 2, "c10,10", "9,10", 12);
    row("single: left blocked, up", "Analiz1", 2, "c10,10 h8,10", "10,9", 8);
    row("single: negative odd column", "Analiz1", 2, "c10,10", "11,10", -1);
    row("single in the corner, even", "Analiz1", 2, "c1,1", "1,2", 0);
    row("single in the corner, odd", "Analiz1", 2, "c1,1", "2,1", 1);
    row("single: leftmost stone first", "Analiz1", 2, "c12,3 c4,15", "3,15", 2);
    row("single: no computer stone", "Analiz1", 2, "h10,10", "none", 13);

    // The field's edge: a window touching a cell beyond 19 never matches.
    row("four at the right edge: end before", "Analiz4Hor", 1, "h16,5 h17,5 h18,5 h19,5", "15,5");
    row("four at the bottom edge: end above", "Analiz4Ver", 1, "h5,16 h5,17 h5,18 h5,19", "5,15");
    row("four into the corner: end before", "Analiz4Diag", 1, "h16,16 h17,17 h18,18 h19,19",
        "15,15");
    row("three at the right edge", "Analiz3Hor", 1, "h17,5 h18,5 h19,5", "none");
    row("stones beyond the field are no stones", "Analiz4Ver", 1, "h20,5 h20,6 h20,7 h20,8",
        "none");
    row("four reaching past the field", "Analiz4Hor", 1, "h17,5 h18,5 h19,5 h20,5", "none");
    row("three in column 19", "Analiz3Ver", 1, "h19,5 h19,6 h19,7", "19,8");
    row("gap framed by the field's edge", "RazryvHor", 1, "h16,4 h18,4 h19,4", "none");
    row("gap along Y at the bottom edge", "RazryvVer", 1, "h4,16 h4,18 h4,19", "4,17");
    row("corner open to the field's edge", "Ugolok", 1, "h18,5 h19,4 h19,6", "19,5");
    row("corner needing a stone beyond the field", "Ugolok", 1, "h20,5 h19,4 h19,6", "none");
    row("pair along X at the right edge", "Analiz2Hor", 2, "c17,7 c18,7", "19,7");
    row("single in column 19, odd", "Analiz1", 2, "c19,7", "18,7", 3);
}

void AnalysesTest::choosesCell() {
    QFETCH(QString, analysis);
    QFETCH(int, side);
    QFETCH(QString, stones);
    QFETCH(int, lastX);
    QFETCH(QString, expected);

    const Board board = BoardFromStones(stones.toStdString());
    const Answers answers = RunAnalysis(analysis, board, side, lastX);
    QCOMPARE(QString::fromStdString(CellText(answers.compiled)), expected);
    QCOMPARE(QString::fromStdString(CellText(answers.plain)), expected);
    if (answers.compiled)
        QCOMPARE(board(answers.compiled->X, answers.compiled->Y), csEmpty);
}

// A typo in one of the many ranges shows up as a wrong count of first-cell
// positions.
void AnalysesTest::rangesHoldTheirWindowCounts_data() {
    QTest::addColumn<int>("positions");
    QTest::addColumn<int>("expected");

    QTest::newRow("Analiz4Hor") << TablePositions(kAnaliz4HorPasses) << 1100;
    QTest::newRow("Analiz4Ver") << TablePositions(kAnaliz4VerPasses) << 1066;
    QTest::newRow("Analiz4Diag") << TablePositions(kAnaliz4DiagPasses) << 1935;
    QTest::newRow("Analiz3Hor") << TablePositions(kAnaliz3HorPasses) << 1100;
    QTest::newRow("Analiz3Ver") << TablePositions(kAnaliz3VerPasses) << 1100;
    QTest::newRow("Analiz3Diag") << TablePositions(kAnaliz3DiagPasses) << 2024;
    QTest::newRow("RazryvHor") << TablePositions(kRazryvHorPasses) << 1050;
    QTest::newRow("RazryvVer") << TablePositions(kRazryvVerPasses) << 1066;
    QTest::newRow("RazryvDiag") << TablePositions(kRazryvDiagPasses) << 1722;
    QTest::newRow("Ugolok") << TablePositions(kUgolokPasses) << 2375;
    QTest::newRow("Analiz2Hor") << TablePositions(kAnaliz2HorPasses) << 1075;
    QTest::newRow("Analiz2Ver") << TablePositions(kAnaliz2VerPasses) << 1092;
    QTest::newRow("Analiz2Diag") << TablePositions(kAnaliz2DiagPasses) << 1891;
    QTest::newRow("Analiz1") << TablePositions(kAnaliz1Passes) << 2346;
}

void AnalysesTest::rangesHoldTheirWindowCounts() {
    QFETCH(int, positions);
    QFETCH(int, expected);
    QCOMPARE(positions, expected);
}

// Stones all over the board, the cells beyond the field included: every
// analysis must still choose an empty field cell, the same in both forms.
// (A debug build's plain scanner asserts on any read off the field.)
void AnalysesTest::readsOnlyTheField() {
    Board board;
    for (int x = 1; x <= Board::Size; ++x)
        for (int y = 1; y <= Board::Size; ++y)
            board(x, y) = (x + 2 * y) % 3 == 0 ? csEmpty : ((x * y) % 2 ? csHuman : csComputer);
    const QStringList names = {"Analiz4Hor", "Analiz4Ver", "Analiz4Diag", "Analiz3Hor",
                               "Analiz3Ver", "Analiz3Diag", "RazryvHor",  "RazryvVer",
                               "RazryvDiag", "Ugolok",      "Analiz2Hor", "Analiz2Ver",
                               "Analiz2Diag", "Analiz1"};
    for (const QString& name : names) {
        for (int side : {1, 2}) {
            const Answers answers = RunAnalysis(name, board, side, 1);
            QVERIFY2(answers.compiled == answers.plain, qPrintable(name));
            const std::optional<Cell>& cell = answers.compiled;
            if (!cell)
                continue;
            QVERIFY2(Board::InField(cell->X, cell->Y), qPrintable(name));
            QVERIFY2(board(cell->X, cell->Y) == csEmpty, qPrintable(name));
        }
    }
}

QTEST_APPLESS_MAIN(AnalysesTest)
#include "tst_Analyses.moc"
