// The settings store as the game uses it: when a finished game is saved,
// and a store that cannot be trusted at start staying untouched through
// play.

#include "UiFixture.h"

#include "DialogDriver.h"
#include "dialogs/TForm3b.h"
#include "persistence/SettingsStore.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace quinarelle;

namespace {

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class MainWindowStoreTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<UiFixture> fixture_;

    // Sets up four human stones in row 4 with `movesBefore` moves made; the
    // press at (7, 4) then wins. A record's name is typed as "Ada".
    // Returns the writes seen at the first blink and when the result box
    // (or the record box) opened.
    std::pair<QStringList, QStringList> WinOrLose(bool humanWins, int movesBefore) {
        TForm1* form = fixture_->Form();
        fixture_->Session().MoveCount = static_cast<std::uint16_t>(movesBefore);
        QPoint press(7, 4);
        if (humanWins) {
            for (int X = 3; X <= 6; ++X)
                fixture_->PutStone(X, 4, csHuman);
        } else {
            fixture_->PutStone(4, 10, csHuman);
            for (int X = 5; X <= 8; ++X)
                fixture_->PutStone(X, 10, csComputer);
            press = QPoint(15, 16);
        }
        QStringList atBlink, atBox;
        BlinkRecorder recorder(form, [&] { atBlink = fixture_->WriteLog(); });
        WhenModalOpens([&](QWidget* modal) {
            recorder.Stop();
            atBox = fixture_->WriteLog();
            if (auto* edit = modal->findChild<QLineEdit*>(QStringLiteral("Edit1")); edit && edit->isVisible())
                QTest::keyClicks(edit, QStringLiteral("Ada"));
            ClickHoverButton(modal, QStringLiteral("Button1"));
        }, 8000);
        fixture_->PressCell(press.x(), press.y());
        recorder.Stop();
        return {atBlink, atBox};
    }

private slots:
    void initTestCase() { InitUiTests(); }
    void init() { fixture_ = std::make_unique<UiFixture>(); }
    void cleanup() {
        QVERIFY2(fixture_->UnansweredModals().isEmpty(), qPrintable(fixture_->UnansweredModals().join(", ")));
        fixture_.reset();
    }

    // The two counters are saved the moment the game is counted, before
    // the blink and before any box, so a kill or a logout while a box is
    // open keeps the game; a record still saves its name and moves when
    // the name is confirmed. Nothing else is written.
    void finishedGameIsStoredAtOnce_data() {
        QTest::addColumn<bool>("humanWins");
        QTest::addColumn<int>("movesBefore");
        QTest::addColumn<QStringList>("afterBox");
        QTest::newRow("human win") << true << 99 << QStringList();
        QTest::newRow("record") << true << 4 << QStringList({"Player1=Ada", "Score1=5"});
        QTest::newRow("computer win") << false << 10 << QStringList();
    }

    void finishedGameIsStoredAtOnce() {
        QFETCH(bool, humanWins);
        QFETCH(int, movesBefore);
        QFETCH(QStringList, afterBox);
        fixture_->Start();
        const QStringList atStart = fixture_->WriteLog();
        QCOMPARE(atStart.size(), 18); // the first start's values

        const auto [atBlink, atBox] = WinOrLose(humanWins, movesBefore);
        const QStringList counters = {"GameAll=1", humanWins ? "GameWin=1" : "GameWin=0"};
        QCOMPARE(atBlink.mid(atStart.size()), counters);
        QCOMPARE(atBox.mid(atStart.size()), counters);
        QCOMPARE(fixture_->WriteLog().mid(atStart.size()), counters + afterBox);
        QCOMPARE(fixture_->Stored("GameAll").toInt(), 1);
        QVERIFY(fixture_->StoreErrors().isEmpty());
        QVERIFY(!fixture_->Session().GameOver);
    }

    // A stored table out of order (edited by hand) is sorted on screen; a
    // record then stores the whole table as the player saw it, so the entry
    // that its rank held in the file is not lost, and the next start shows
    // the same table.
    void recordKeepsTheStoredTableAsShown() {
        {
            QFile file(fixture_->SettingsPath());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[General]\nPlayer1=A\nScore1=100\nPlayer2=B\nScore2=-5\nPlayer3=C\nScore3=60\n"
                       "Player4=D\nScore4=60\nPlayer5=E\nScore5=70\n");
        }
        fixture_->Start();
        WinOrLose(true, 4);
        const HighScoreTable shown = fixture_->Session().Scores;
        QCOMPARE(shown.Player[1], std::string("B"));
        QCOMPARE(shown.Player[2], std::string("Ada"));
        QCOMPARE(shown.Score[2], 5);

        SettingsStore store(fixture_->SettingsPath());
        GameSession next;
        QVERIFY(store.Load(next));
        for (int r = 1; r <= HighScoreTable::Ranks; ++r) {
            QCOMPARE(next.Scores.Player[r], shown.Player[r]);
            QCOMPARE(next.Scores.Score[r], shown.Score[r]);
        }
        QVERIFY(fixture_->StoreErrors().isEmpty());
    }

    // A store that the start-up load could not trust or finish is reported
    // once, saying that nothing will be saved; the game goes on with what
    // was read and the defaults after it, and a won record game later
    // writes nothing and shows no further error.
    void untrustedStoreIsNeverWritten_data() {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<int>("nfield");
        QTest::newRow("line the reader drops")
            << QByteArray("[General]\nNField=2\ngarbage line\nHumanFirst=1\nGameAll=500\nGameWin=200\n"
                          "Player1=Zed\nScore1=3\n")
            << "format error" << 1;
        QTest::newRow("byte-order mark")
            << QByteArray("\xEF\xBB\xBF[General]\nNField=2\nGameAll=500\nGameWin=200\nPlayer1=Zed\nScore1=3\n")
            << "byte-order mark" << 1;
        QTest::newRow("value of the wrong type")
            << QByteArray("[General]\nDisplayName=Quinarelle\nVersion=1.0\nURL=https://oakhollows.example/quinarelle\n"
                          "NField=2\nNPair=abc\nHumanFirst=1\nGameAll=50\nGameWin=20\nPlayer1=Zed\nScore1=3\n")
            << "wrong type" << 2;
    }

    void untrustedStoreIsNeverWritten() {
        QFETCH(QByteArray, contents);
        QFETCH(QString, reason);
        QFETCH(int, nfield);
        {
            QFile file(fixture_->SettingsPath());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(contents);
        }
        fixture_->Start();
        QCOMPARE(fixture_->StoreErrors().size(), 1);
        const QString error = fixture_->StoreErrors().first();
        QVERIFY2(error.contains(fixture_->SettingsPath()) && error.contains(reason) &&
                     error.contains("Nothing will be saved until the file is corrected or removed"),
                 qPrintable(error));
        QCOMPARE(fixture_->Session().NField, nfield);
        QCOMPARE(fixture_->Form()->CountLabel->text(), QStringLiteral("0:0"));

        WinOrLose(true, 4);
        QCOMPARE(fixture_->Session().Scores.Player[1], std::string("Ada"));
        QCOMPARE(fixture_->Form()->CountLabel->text(), QStringLiteral("1:0"));
        QCOMPARE(fixture_->StoreErrors().size(), 1);
        QVERIFY(fixture_->WriteLog().isEmpty());
        QCOMPARE(Contents(fixture_->SettingsPath()), contents);
    }
};

QTEST_MAIN(MainWindowStoreTest)
#include "tst_MainWindowStore.moc"
