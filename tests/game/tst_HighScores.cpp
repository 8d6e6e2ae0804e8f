// The table of fastest wins: its defaults, the exchange sort (equal scores
// take turns) and the rank a win earns.

#include "game/HighScoreTable.h"

#include <QtTest>

using namespace quinarelle;

namespace {

// "A 60 B 70 C 80 D 90 E 100": name and score for ranks 1 to 5.
HighScoreTable TableFromText(const QString& text) {
    // Names must be single words, since a space inside one would shift every later name and score.
    const QStringList words = text.split(' ', Qt::SkipEmptyParts);
    // The loop below indexes words without a check of its own, so a wrong count ends the program
    // here.
    if (words.size() != 2 * HighScoreTable::Ranks)
        qFatal("a table needs five names and scores: %s", qPrintable(text));
    HighScoreTable table;
    for (int r = 1; r <= HighScoreTable::Ranks; ++r) {
        // Ranks count from 1 and words from 0: rank 3 reads words[4] and words[5].
        table.Player[r] = words[2 * (r - 1)].toStdString();
        // toInt gives 0 for text that is no number, so a mistyped score becomes 0 without a
        // failure.
        table.Score[r] = words[2 * (r - 1) + 1].toInt();
    }
    return table;
}

// The inverse of TableFromText for one-word names. Comparing whole tables as one string makes a
// failure print all five ranks.
QString TableText(const HighScoreTable& table) {
    QStringList words;
    for (int r = 1; r <= HighScoreTable::Ranks; ++r)
        words << QString::fromStdString(table.Player[r]) << QString::number(table.Score[r]);
    return words.join(' ');
}

} // namespace

class HighScoresTest : public QObject {
    Q_OBJECT

private slots:
    void defaults();
    void sortsOnce_data();
    void sortsOnce();
    void equalScoresTakeTurns();
    void recordRank_data();
    void recordRank();
};

void HighScoresTest::defaults() {
    QCOMPARE(TableText(HighScoreTable{}),
             QString("NoName 60 NoName 70 NoName 80 NoName 90 NoName 100"));
}

void HighScoresTest::sortsOnce_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");

    QTest::newRow("sorted, all different") << "A 60 B 70 C 80 D 90 E 100"
                                           << "A 60 B 70 C 80 D 90 E 100";
    QTest::newRow("reversed") << "E 100 D 90 C 80 B 70 A 60" << "A 60 B 70 C 80 D 90 E 100";
    QTest::newRow("first two swapped") << "A 70 B 60 C 80 D 90 E 100"
                                       << "B 60 A 70 C 80 D 90 E 100";
    // A stable sort would fail this row: a single call must swap the tied A and B.
    QTest::newRow("equal pair turns") << "A 60 B 60 C 80 D 90 E 100"
                                      << "B 60 A 60 C 80 D 90 E 100";
    // The first of the three goes behind the other two, which keep their order; the group is not
    // reversed.
    QTest::newRow("equal three turn by one") << "A 60 B 60 C 60 D 90 E 100"
                                             << "B 60 C 60 A 60 D 90 E 100";
    // Whether a tie turns depends on its place: this one, at ranks 4 and 5, must keep its order.
    QTest::newRow("equal pair at the end stays") << "A 60 B 70 C 80 D 90 E 90"
                                                 << "A 60 B 70 C 80 D 90 E 90";
    QTest::newRow("negative score first") << "A 60 B 70 C -5 D 90 E 100"
                                          << "C -5 A 60 B 70 D 90 E 100";
    // Comparing by subtraction would overflow int here.
    QTest::newRow("extreme scores") << "A 2147483647 B -2147483648 C 0 D 90 E 1"
                                    << "B -2147483648 C 0 E 1 D 90 A 2147483647";
}

void HighScoresTest::sortsOnce() {
    QFETCH(QString, before);
    QFETCH(QString, after);

    HighScoreTable table = TableFromText(before);
    SortHighScores(table);
    QCOMPARE(TableText(table), after);
}

void HighScoresTest::equalScoresTakeTurns() {
    // Opening the High Scores dialog twice shows the tied names in both
    // orders, then the first again.
    HighScoreTable table = TableFromText("A 60 B 60 C 80 D 90 E 100");
    SortHighScores(table);
    QCOMPARE(TableText(table), QString("B 60 A 60 C 80 D 90 E 100"));
    // Starts from the first call's result, so the tied pair turns back.
    SortHighScores(table);
    QCOMPARE(TableText(table), QString("A 60 B 60 C 80 D 90 E 100"));
}

// The expected rank is the first whose score is greater than the move count, or 0 when there is
// none: 75 moves pass 60 and 70 and stop at 80, rank 3.
void HighScoresTest::recordRank_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("moveCount");
    QTest::addColumn<int>("rank");

    const QString defaults = "N 60 N 70 N 80 N 90 N 100";
    QTest::newRow("59 moves: first") << defaults << 59 << 1;
    QTest::newRow("75 moves: third") << defaults << 75 << 3;
    QTest::newRow("60 moves ties the first: second") << defaults << 60 << 2;
    QTest::newRow("99 moves: fifth") << defaults << 99 << 5;
    QTest::newRow("100 moves: no record") << defaults << 100 << 0;
    QTest::newRow("most moves: no record") << defaults << 65535 << 0;
    // 0 is not below -5, so rank 1 is passed over and 60 at rank 2 is the first score beaten.
    QTest::newRow("negative score never beaten") << "N -5 N 60 N 70 N 80 N 90" << 0 << 2;
    QTest::newRow("all negative") << "N -9 N -8 N -7 N -6 N -5" << 0 << 0;
    // Cut to 16 bits, 70000 would become 4464 and the win would earn no rank.
    QTest::newRow("score above 16 bits") << "N 60 N 70 N 80 N 90 N 70000" << 65535 << 5;
}

void HighScoresTest::recordRank() {
    QFETCH(QString, table);
    QFETCH(int, moveCount);
    QFETCH(int, rank);

    // The cast wraps above 65535, so a row with 65536 moves would test 0 instead.
    QCOMPARE(FindRecordRank(TableFromText(table), static_cast<std::uint16_t>(moveCount)), rank);
}

QTEST_APPLESS_MAIN(HighScoresTest)
#include "tst_HighScores.moc"
