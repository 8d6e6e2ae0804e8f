#include "DialogDriver.h"
#include "DialogFixture.h"
#include "dialogs/TForm3b.h"

#include <QLabel>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTest>

// The High Scores dialog on the real windows: the view mode's layout and
// its sort at every show, and the entry of a new record holder's name.
class HighScoresDialogTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<DialogFixture> fixture_;
    TForm3b* form3b_ = nullptr;

    quinarelle::HighScoreTable& Table() { return fixture_->Session().Scores; }

    // The five rows as "<name label>|<moves label>".
    QStringList Rows() const {
        QStringList rows;
        for (int r = 1; r <= 5; ++r)
            rows << form3b_->NameLabels[r]->text() + '|' + form3b_->MovesLabels[r]->text();
        return rows;
    }

    void SetTable(const QList<QPair<QString, int>>& entries) {
        for (int r = 1; r <= 5; ++r) {
            Table().Player[r] = entries[r - 1].first.toStdString();
            Table().Score[r] = entries[r - 1].second;
        }
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init() {
        fixture_ = std::make_unique<DialogFixture>();
        form3b_ = fixture_->Windows().Form3b;
    }

    void cleanup() {
        QVERIFY2(fixture_->StoreErrors().isEmpty(), qPrintable(fixture_->StoreErrors().join('\n')));
        fixture_.reset();
    }

    void viewModeWithTheDefaultTable() {
        const auto before = fixture_->Stored();
        QCOMPARE(form3b_->windowTitle(), QStringLiteral(" High Scores"));
        form3b_->Mode = 1;
        QStringList rows;
        RunModal(form3b_, [&](QWidget*) {
            QVERIFY(!form3b_->TopLabel1->isVisible());
            QVERIFY(!form3b_->Edit1->isVisible());
            QCOMPARE(form3b_->TopLabel2->geometry(), QRect(68, 50, 31, 14));
            QCOMPARE(form3b_->TopLabel3->geometry(), QRect(212, 50, 37, 14));
            for (int r = 1; r <= 5; ++r) {
                QCOMPARE(form3b_->NameLabels[r]->geometry(), QRect(12, 50 + 25 * r, 149, 14));
                QCOMPARE(form3b_->MovesLabels[r]->geometry(), QRect(196, 50 + 25 * r, 69, 14));
            }
            rows = Rows();
            ClickHoverButton(form3b_, "Button1");
        });
        QCOMPARE(rows, QStringList({"1. NoName|60", "2. NoName|70", "3. NoName|80", "4. NoName|90",
                                    "5. NoName|100"}));
        QVERIFY(!form3b_->isVisible());
        QCOMPARE(fixture_->Stored(), before);
    }

    // The sort runs at every show, so two equal scores followed by a larger
    // one take turns; the store keeps its order.
    void viewModeTwiceRotatesEqualScores() {
        SetTable({{"Ann", 60}, {"Bob", 60}, {"Cid", 80}, {"Dan", 90}, {"Eve", 100}});
        form3b_->Mode = 1;
        QStringList first, second;
        RunModal(form3b_, [&](QWidget*) {
            first = Rows();
            ClickHoverButton(form3b_, "Button1");
        });
        RunModal(form3b_, [&](QWidget*) {
            second = Rows();
            ClickHoverButton(form3b_, "Button1");
        });
        QCOMPARE(first.mid(0, 3), QStringList({"1. Bob|60", "2. Ann|60", "3. Cid|80"}));
        QCOMPARE(second.mid(0, 3), QStringList({"1. Ann|60", "2. Bob|60", "3. Cid|80"}));
        QCOMPARE(fixture_->Stored().value("Player1"), QStringLiteral("NoName"));
    }

    void entryMode_data() {
        QTest::addColumn<int>("moves");
        QTest::addColumn<int>("rank");
        QTest::newRow("59 moves") << 59 << 1;
        QTest::newRow("ties 60") << 60 << 2;
        QTest::newRow("75 moves") << 75 << 3;
        QTest::newRow("99 moves") << 99 << 5;
    }

    // The new rank shows its prefix and the moves at once, the name as it is
    // typed, and OK writes exactly that rank's two values; the other rows
    // keep their places.
    void entryMode() {
        QFETCH(int, moves);
        QFETCH(int, rank);
        fixture_->Session().MoveCount = static_cast<std::uint16_t>(moves);
        const auto before = fixture_->Stored();
        form3b_->Mode = 2;
        QStringList rowsBeforeTyping, rowsWhileTyping;
        bool editShown = false;
        bool editFocused = false;
        RunModal(form3b_, [&](QWidget*) {
            editShown = form3b_->Edit1->isVisible() && form3b_->TopLabel1->isVisible();
            editFocused = form3b_->Edit1->hasFocus();
            QCOMPARE(form3b_->TopLabel2->y(), 72);
            QCOMPARE(form3b_->NameLabels[5]->y(), 192);
            rowsBeforeTyping = Rows();
            QTest::keyClicks(form3b_->Edit1, "Zoe");
            rowsWhileTyping = Rows();
            ClickHoverButton(form3b_, "Button1");
        });
        QCOMPARE(form3b_->NewRank, rank);
        QVERIFY(editShown);
        QVERIFY(editFocused);
        QStringList expectedBefore = {"1. NoName|60", "2. NoName|70", "3. NoName|80", "4. NoName|90",
                                      "5. NoName|100"};
        expectedBefore[rank - 1] = QStringLiteral("%1. |%2").arg(rank).arg(moves);
        QCOMPARE(rowsBeforeTyping, expectedBefore);
        QStringList expectedTyped = expectedBefore;
        expectedTyped[rank - 1] = QStringLiteral("%1. Zoe|%2").arg(rank).arg(moves);
        QCOMPARE(rowsWhileTyping, expectedTyped);

        QCOMPARE(Table().Player[rank], std::string("Zoe"));
        QCOMPARE(Table().Score[rank], moves);
        const int nextRank = rank % 5 + 1;
        QCOMPARE(Table().Score[nextRank], 50 + 10 * nextRank); // nothing moved down
        const auto after = fixture_->Stored();
        QCOMPARE(DialogFixture::Changed(before, after),
                 QStringList({QStringLiteral("Player%1").arg(rank), QStringLiteral("Score%1").arg(rank)}));
        QCOMPARE(after.value(QStringLiteral("Player%1").arg(rank)), QStringLiteral("Zoe"));
        QCOMPARE(after.value(QStringLiteral("Score%1").arg(rank)), QString::number(moves));
    }

    // A long name is cut by its fixed-width label and stored in full; an
    // empty name is a valid record.
    void entryModeNames_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("long") << QString(60, QLatin1Char('W'));
        QTest::newRow("empty") << QString();
        QTest::newRow("markup-like") << QStringLiteral("<b>Bold</b> & co");
    }

    void entryModeNames() {
        QFETCH(QString, name);
        fixture_->Session().MoveCount = 75;
        form3b_->Mode = 2;
        QString shown;
        RunModal(form3b_, [&](QWidget*) {
            QTest::keyClicks(form3b_->Edit1, name);
            shown = form3b_->NameLabels[3]->text();
            ClickHoverButton(form3b_, "Button1");
        });
        QCOMPARE(shown, "3. " + name);
        QCOMPARE(form3b_->NameLabels[3]->width(), 149);
        QCOMPARE(fixture_->Stored().value("Player3"), name);
        QCOMPARE(QString::fromStdString(Table().Player[3]), name);
    }

    // Closed any other way than by OK, nothing is stored or changed; the
    // next show in entry mode starts with an empty name again.
    void entryModeClosedWithoutOk() {
        fixture_->Session().MoveCount = 75;
        const auto before = fixture_->Stored();
        form3b_->Mode = 2;
        RunModal(form3b_, [&](QWidget* modal) {
            QTest::keyClicks(form3b_->Edit1, "Zoe");
            // The window system's close (Escape is OK, tst_DialogKeys).
            modal->close();
        });
        QCOMPARE(fixture_->Stored(), before);
        QCOMPARE(Table().Player[3], std::string("NoName"));
        QCOMPARE(Table().Score[3], 80);
        QString editText;
        RunModal(form3b_, [&](QWidget*) {
            editText = form3b_->Edit1->text();
            ClickHoverButton(form3b_, "Button1");
        });
        QVERIFY(editText.isEmpty());
    }
};

QTEST_MAIN(HighScoresDialogTest)
#include "tst_HighScoresDialog.moc"
