// The clock's ticks and text, the score text and the counting of finished
// games with its restart after 32000.

#include "game/GameClock.h"

#include <QtTest>

using namespace quinarelle;

class GameClockTest : public QObject {
    Q_OBJECT

private slots:
    void ticks_data();
    void ticks();
    void scoreText();
    void countsFinishedGames_data();
    void countsFinishedGames();
};

// Each row gives a starting time, the number of ticks to apply and the text expected afterwards.
void GameClockTest::ticks_data() {
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QString>("expected");

    QTest::newRow("new game") << 0 << 0 << 0 << "00:00";
    QTest::newRow("first tick") << 0 << 0 << 1 << "00:01";
    QTest::newRow("60th tick") << 0 << 59 << 1 << "01:00";
    QTest::newRow("ten minutes") << 0 << 0 << 600 << "10:00";
    // Minutes are not carried into hours, and the text grows to three digits.
    QTest::newRow("hundred minutes") << 99 << 59 << 1 << "100:00";
    // 65535 is the largest 16-bit minute count, so the carry from second 59 wraps it to 0.
    QTest::newRow("minutes wrap") << 65535 << 59 << 1 << "00:00";
}

void GameClockTest::ticks() {
    QFETCH(int, minutes);
    QFETCH(int, seconds);
    QFETCH(int, ticks);
    QFETCH(QString, expected);

    auto TimeMin = static_cast<std::uint16_t>(minutes);
    auto TimeSec = static_cast<std::uint16_t>(seconds);
    // With zero ticks the loop does nothing, and the row checks the formatting alone.
    for (int i = 0; i < ticks; ++i)
        TickClock(TimeMin, TimeSec);
    QCOMPARE(QString::fromStdString(FormatClock(TimeMin, TimeSec)), expected);
}

void GameClockTest::scoreText() {
    // The first argument is the wins and the second all games; the text shows wins and the rest, 8
    // - 3 = 5.
    QCOMPARE(QString::fromStdString(FormatScore(3, 8)), QString("3:5"));
    QCOMPARE(QString::fromStdString(FormatScore(0, 0)), QString("0:0"));
}

void GameClockTest::countsFinishedGames_data() {
    QTest::addColumn<int>("gameAll");
    QTest::addColumn<int>("gameWin");
    QTest::addColumn<bool>("humanWon");
    QTest::addColumn<int>("expectedAll");
    QTest::addColumn<int>("expectedWin");

    QTest::newRow("human wins") << 8 << 3 << true << 9 << 4;
    QTest::newRow("computer wins") << 8 << 3 << false << 9 << 3;
    QTest::newRow("32000th game") << 31999 << 10 << true << 32000 << 11;
    // The game that finds the counter at 32000 clears both counters and is not counted itself,
    // even when won.
    QTest::newRow("32001st game restarts") << 32000 << 10 << true << 0 << 0;
    // The largest 32-bit value must also lead to a restart; one more would not fit the type.
    QTest::newRow("stored counters far out") << 2147483647 << 2147483647 << true << 0 << 0;
}

void GameClockTest::countsFinishedGames() {
    QFETCH(int, gameAll);
    QFETCH(int, gameWin);
    QFETCH(bool, humanWon);
    QFETCH(int, expectedAll);
    QFETCH(int, expectedWin);

    // The counters are updated in place, so the test works on its own variables and reads the
    // results from them.
    std::int32_t GameAll = gameAll, GameWin = gameWin;
    CountFinishedGame(GameAll, GameWin, humanWon);
    QCOMPARE(GameAll, expectedAll);
    QCOMPARE(GameWin, expectedWin);
}

QTEST_APPLESS_MAIN(GameClockTest)
#include "tst_GameClock.moc"
