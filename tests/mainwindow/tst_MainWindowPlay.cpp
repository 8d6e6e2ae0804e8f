// Playing on the main window: the human's press, refused presses, and the
// end of a game won by either side, blink included.

#include "UiFixture.h"

#include "DialogDriver.h"
#include "dialogs/TForm3a.h"
#include "mainwindow/StoneSprite.h"
#include "widgets/PictureControl.h"

#include <QLabel>
#include <QTest>
#include <QTimer>

using namespace quinarelle;

namespace {

int StonesOf(const Board& board, CellState side) {
    int count = 0;
    for (int X = 1; X <= Board::Size; ++X)
        for (int Y = 1; Y <= Board::Size; ++Y)
            count += board(X, Y) == side;
    return count;
}

QPoint CentreOfCell(int X, int Y) {
    return QPoint(X * TForm1::kCellSize + TForm1::kCellSize / 2,
                  Y * TForm1::kCellSize + TForm1::kCellSize / 2);
}

// What the window shows while the five blink and when the result comes up.
struct EndOfGameView {
    QString timeAtBlink, moveAtBlink, countAtBlink;
    bool timerDuringBlink = true;
    std::size_t spritesAtBlink = 0;
    QString timeAtResult;
    QWidget* resultDialog = nullptr;
    Board boardAtResult;
    int moveCountAtResult = -1;
    bool allSpritesShownAtResult = false;
};

} // namespace

class MainWindowPlayTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { InitUiTests(); }
    void init() { fixture_ = std::make_unique<UiFixture>(); }
    void cleanup() {
        fixture_->ExpectCleanFinish();
        fixture_.reset();
    }

    void pressPlacesStoneAndIsAnswered_data();
    void pressPlacesStoneAndIsAnswered();
    void refusedPresses_data();
    void refusedPresses();
    void humanFiveEndsGame();
    void computerFiveEndsGame_data();
    void computerFiveEndsGame();

private:
    // Runs the press that ends a game, watching the blink; `duringBlink` runs
    // once from inside it. The result dialog is answered with its OK.
    EndOfGameView PlayEndingPress(int X, int Y, std::unique_ptr<BlinkRecorder>& recorder,
                                  std::function<void()> duringBlink = {});

    std::unique_ptr<UiFixture> fixture_;
};

void MainWindowPlayTest::pressPlacesStoneAndIsAnswered_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("left") << Qt::LeftButton;
    QTest::newRow("right") << Qt::RightButton;
    QTest::newRow("middle") << Qt::MiddleButton;
}

void MainWindowPlayTest::pressPlacesStoneAndIsAnswered() {
    QFETCH(Qt::MouseButton, button);
    fixture_->Start();
    TForm1* form = fixture_->Form();
    GameSession& session = fixture_->Session();

    fixture_->PressCell(3, 7, button);

    QCOMPARE(session.Board(3, 7), csHuman);
    QCOMPARE(int(session.MoveCount), 1);
    QCOMPARE(form->MoveLabel->text(), QStringLiteral("1"));
    // The computer's opening answer to the human's first stone.
    QCOMPARE(session.Board(11, 11), csComputer);
    QCOMPARE(StonesOf(session.Board, csComputer), 1);
    QCOMPARE(StonesOf(session.Board, csHuman), 1);
    QCOMPARE(QPoint(session.LastX, session.LastY), QPoint(11, 11));

    const auto human = form->SpritesAt(3, 7);
    const auto computer = form->SpritesAt(11, 11);
    QCOMPARE(human.size(), std::size_t(1));
    QCOMPARE(computer.size(), std::size_t(1));
    QCOMPARE(form->Sprites().size(), std::size_t(2));
    QCOMPARE(human[0]->geometry(), QRect(219 + 72, 77 + 168, 24, 24));
    QCOMPARE(human[0]->picture().toImage(), form->CellA->picture().toImage());
    QCOMPARE(computer[0]->picture().toImage(), form->CellB->picture().toImage());
    for (StoneSprite* sprite : form->Sprites()) {
        QVERIFY(sprite->isVisible());
        QVERIFY(form->children().indexOf(sprite) > form->children().indexOf(form->Field));
    }
}

void MainWindowPlayTest::refusedPresses_data() {
    QTest::addColumn<int>("X");
    QTest::addColumn<int>("Y");
    QTest::addColumn<bool>("onFieldItself"); // past any sprite, straight to the board
    QTest::addColumn<QPoint>("last");

    // A press through the window on a stone lands on its sprite and never
    // reaches the board; one on the board itself is refused by the board.
    QTest::newRow("own stone, through its sprite") << 3 << 7 << false << QPoint(11, 11);
    QTest::newRow("own stone, on the board") << 3 << 7 << true << QPoint(3, 7);
    QTest::newRow("computer stone, on the board") << 11 << 11 << true << QPoint(11, 11);
    QTest::newRow("column 0") << 0 << 5 << false << QPoint(0, 5);
    QTest::newRow("row 0") << 6 << 0 << false << QPoint(6, 0);
    QTest::newRow("corner") << 0 << 0 << false << QPoint(0, 0);
}

void MainWindowPlayTest::refusedPresses() {
    QFETCH(int, X);
    QFETCH(int, Y);
    QFETCH(bool, onFieldItself);
    QFETCH(QPoint, last);

    fixture_->Start();
    TForm1* form = fixture_->Form();
    GameSession& session = fixture_->Session();
    fixture_->PressCell(3, 7);
    const Board before = session.Board;
    const std::size_t sprites = form->Sprites().size();

    if (onFieldItself)
        QTest::mouseClick(form->Field, Qt::LeftButton, {}, CentreOfCell(X, Y));
    else
        fixture_->PressCell(X, Y);

    QCOMPARE(session.Board, before);
    QCOMPARE(form->Sprites().size(), sprites);
    QCOMPARE(int(session.MoveCount), 1);
    QCOMPARE(form->MoveLabel->text(), QStringLiteral("1"));
    QCOMPARE(QPoint(session.LastX, session.LastY), last);
}

EndOfGameView MainWindowPlayTest::PlayEndingPress(int X, int Y,
                                                  std::unique_ptr<BlinkRecorder>& recorder,
                                                  std::function<void()> duringBlink) {
    TForm1* form = fixture_->Form();
    GameSession& session = fixture_->Session();
    EndOfGameView view;
    recorder = std::make_unique<BlinkRecorder>(form, [&, duringBlink] {
        view.timeAtBlink = form->TimeLabel->text();
        view.moveAtBlink = form->MoveLabel->text();
        view.countAtBlink = form->CountLabel->text();
        view.timerDuringBlink = form->Timer1->isActive();
        view.spritesAtBlink = form->Sprites().size();
        if (duringBlink)
            duringBlink();
    });
    WhenModalOpens([&](QWidget* modal) {
        recorder->Stop();
        view.resultDialog = modal;
        view.timeAtResult = form->TimeLabel->text();
        view.boardAtResult = session.Board;
        view.moveCountAtResult = session.MoveCount;
        view.allSpritesShownAtResult = true;
        for (StoneSprite* sprite : form->Sprites())
            view.allSpritesShownAtResult &= sprite->isVisible();
        ClickHoverButton(modal, QStringLiteral("Button1"));
    });
    fixture_->PressCell(X, Y);
    recorder->Stop();
    return view;
}

// A human win in 100 moves: no record, "You win !".
void MainWindowPlayTest::humanFiveEndsGame() {
    fixture_->Start();
    TForm1* form = fixture_->Form();
    GameSession& session = fixture_->Session();
    session.MoveCount = 99;
    session.TimeMin = 3;
    session.TimeSec = 7;
    form->TimeInfo();
    for (int X = 3; X <= 6; ++X)
        fixture_->PutStone(X, 4, csHuman);
    const auto storedBefore = fixture_->StoredValues();

    std::unique_ptr<BlinkRecorder> recorder;
    const EndOfGameView view = PlayEndingPress(7, 4, recorder, [form] {
        // Presses while the stones blink are refused.
        QTest::mouseClick(form->Field, Qt::LeftButton, {}, CentreOfCell(15, 15));
    });

    // The blink: exactly the five, hidden together, three times.
    const QSet<QPoint> five = Cells({{3, 4}, {4, 4}, {5, 4}, {6, 4}, {7, 4}});
    QCOMPARE(recorder->HiddenCells(), five);
    QVERIFY(recorder->AllHiddenTogether(five));
    QCOMPARE(recorder->HiddenSpells(), 3);
    QVERIFY(view.allSpritesShownAtResult);

    // The computer's answer was on the board before the blink began.
    QCOMPARE(view.spritesAtBlink, std::size_t(6));
    QCOMPARE(StonesOf(view.boardAtResult, csComputer), 1);
    QCOMPARE(view.boardAtResult(15, 15), csEmpty);
    QCOMPARE(view.moveCountAtResult, 100);

    // Counted and shown at once; the clock stands still.
    QCOMPARE(view.countAtBlink, QStringLiteral("1:0"));
    QCOMPARE(view.moveAtBlink, QStringLiteral("100"));
    QCOMPARE(view.timeAtBlink, QStringLiteral("03:08"));
    QCOMPARE(view.timeAtResult, QStringLiteral("03:08"));
    QVERIFY(!view.timerDuringBlink);

    QCOMPARE(view.resultDialog, fixture_->App().Windows().Form3a);
    QCOMPARE(LastModalText(), QStringLiteral("You win !"));

    // Then: the counters stored, the table untouched, a new game.
    auto storedAfter = fixture_->StoredValues();
    QCOMPARE(storedAfter.take("GameAll").toInt(), 1);
    QCOMPARE(storedAfter.take("GameWin").toInt(), 1);
    auto expected = storedBefore;
    expected.remove("GameAll");
    expected.remove("GameWin");
    QCOMPARE(storedAfter, expected);
    QCOMPARE(session.GameAll, 1);
    QCOMPARE(session.GameWin, 1);
    QCOMPARE(session.Board, Board{});
    QVERIFY(form->Sprites().empty());
    QVERIFY(!session.GameOver);
    QVERIFY(form->Timer1->isActive());
    QCOMPARE(form->TimeLabel->text(), QStringLiteral("00:00"));
    QCOMPARE(form->MoveLabel->text(), QStringLiteral("0"));
    QCOMPARE(form->CountLabel->text(), QStringLiteral("1:0"));
}

void MainWindowPlayTest::computerFiveEndsGame_data() {
    QTest::addColumn<bool>("humanFiveToo");
    QTest::newRow("computer five") << false;
    // One press gives both sides five: the computer's answer comes first.
    QTest::newRow("both fives in one turn") << true;
}

void MainWindowPlayTest::computerFiveEndsGame() {
    QFETCH(bool, humanFiveToo);
    fixture_->Start();
    TForm1* form = fixture_->Form();
    GameSession& session = fixture_->Session();
    session.MoveCount = 10;
    // The computer's four, open only to the right.
    fixture_->PutStone(4, 10, csHuman);
    for (int X = 5; X <= 8; ++X)
        fixture_->PutStone(X, 10, csComputer);
    QPoint press(15, 16);
    if (humanFiveToo) {
        fixture_->PutStone(4, 3, csComputer);
        for (int X = 5; X <= 8; ++X)
            fixture_->PutStone(X, 3, csHuman);
        press = QPoint(9, 3);
    }

    std::unique_ptr<BlinkRecorder> recorder;
    const EndOfGameView view = PlayEndingPress(press.x(), press.y(), recorder);

    const QSet<QPoint> five = Cells({{5, 10}, {6, 10}, {7, 10}, {8, 10}, {9, 10}});
    QCOMPARE(recorder->HiddenCells(), five);
    QVERIFY(recorder->AllHiddenTogether(five));
    QCOMPARE(recorder->HiddenSpells(), 3);
    QCOMPARE(view.boardAtResult(9, 10), csComputer);
    QCOMPARE(view.countAtBlink, QStringLiteral("0:1"));

    QCOMPARE(view.resultDialog, fixture_->App().Windows().Form3a);
    QCOMPARE(LastModalText(), QStringLiteral("You lose !"));
    QCOMPARE(session.GameAll, 1);
    QCOMPARE(session.GameWin, 0);
    QCOMPARE(fixture_->Stored("GameAll").toInt(), 1);
    QCOMPARE(fixture_->Stored("GameWin").toInt(), 0);
    // The human's five of the same press is never counted: the new game's
    // board holds nothing of it.
    QCOMPARE(session.Board, Board{});
    QCOMPARE(form->CountLabel->text(), QStringLiteral("0:1"));
    QVERIFY(!session.GameOver);
}

QTEST_MAIN(MainWindowPlayTest)
#include "tst_MainWindowPlay.moc"
