// The main window's commands and its close request: New Game, Options,
// High Scores, Help, Exit and the close picture, a record win through the
// High Scores dialog, and a close during the end-of-game blink.

#include "UiFixture.h"

#include "DialogDriver.h"
#include "FakeOpener.h"
#include "dialogs/TForm2.h"
#include "dialogs/TForm3b.h"
#include "dialogs/TForm5a.h"
#include "mainwindow/StoneSprite.h"
#include "widgets/PictureControl.h"
#include "pictures/PictureStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QUrl>

using namespace quinarelle;

namespace {

// Counts modal windows that open while it lives and closes each at once:
// for commands that must not ask anything.
class ModalCounter {
public:
    ModalCounter() {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible()) {
                ++count;
                modal->close();
            }
        });
        timer_.start();
    }
    int count = 0;

private:
    QTimer timer_;
};

void ClickButton(HoverButton* button) {
    PictureControl* shown = button->A()->isVisible() ? button->A() : button->B();
    QTest::mouseClick(shown, Qt::LeftButton, {}, shown->rect().center());
}

// The help document beside the test program, present or not for the length
// of a test; whatever was there before comes back afterwards.
class HelpDocument {
public:
    explicit HelpDocument(bool present) {
        QFile::remove(aside_);
        if (QFile::exists(path_))
            QFile::rename(path_, aside_);
        if (present) {
            QFile file(path_);
            if (file.open(QIODevice::WriteOnly))
                file.write("<html><body>How to play</body></html>");
        }
    }
    ~HelpDocument() {
        QFile::remove(path_);
        if (QFile::exists(aside_))
            QFile::rename(aside_, path_);
    }
    QString Path() const { return path_; }

private:
    QString path_ = QCoreApplication::applicationDirPath() + QStringLiteral("/Quinarelle.hlp");
    QString aside_ = path_ + QStringLiteral(".aside");
};

// When a question is expected, answers it with the named button (an empty
// name closes it without an answer); otherwise counts (and closes) every
// modal that opens, which the caller expects to stay at none.
std::unique_ptr<ModalCounter> ExpectQuestion(bool asks, const QString& answer) {
    if (!asks)
        return std::make_unique<ModalCounter>();
    WhenModalOpens([answer](QWidget* modal) {
        if (answer.isEmpty())
            modal->close();
        else
            ClickHoverButton(modal, answer);
    });
    return nullptr;
}

} // namespace

class MainWindowCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { InitUiTests(); }
    void init() { fixture_ = std::make_unique<UiFixture>(); }
    void cleanup() {
        fixture_->ExpectCleanFinish();
        fixture_.reset();
    }

    void closeRequest_data();
    void closeRequest();
    void closeDuringBlink();
    void newGame_data();
    void newGame();
    void optionsAppliedMidGame();
    void highScoresViewOnly();
    void help_data();
    void help();
    void recordWin();

private:
    std::unique_ptr<UiFixture> fixture_;
};

void MainWindowCommandsTest::closeRequest_data() {
    QTest::addColumn<int>("moves");      // human stones placed before the request
    QTest::addColumn<QString>("via");    // "close", "Button6" or "CloseButton"
    QTest::addColumn<QString>("answer"); // the Confirmation button, or "" to close it otherwise
    QTest::addColumn<bool>("closes");

    QTest::newRow("before the first move") << 0 << "close" << "" << true;
    QTest::newRow("Exit before the first move") << 0 << "Button6" << "" << true;
    QTest::newRow("in progress, Yes") << 1 << "close" << "Button1" << true;
    QTest::newRow("in progress, No") << 1 << "close" << "Button2" << false;
    QTest::newRow("in progress, closed without answer") << 2 << "close" << "" << false;
    QTest::newRow("Exit, Yes") << 1 << "Button6" << "Button1" << true;
    QTest::newRow("close picture, No") << 2 << "CloseButton" << "Button2" << false;
}

void MainWindowCommandsTest::closeRequest() {
    QFETCH(int, moves);
    QFETCH(QString, via);
    QFETCH(QString, answer);
    QFETCH(bool, closes);

    // The computer opens, so even a board with a stone asks nothing while
    // the human has not moved.
    fixture_->Start([](GameSession& session) { session.HumanFirst = false; });
    TForm1* form = fixture_->Form();
    GameSession& session = fixture_->Session();
    for (int i = 0; i < moves; ++i)
        fixture_->PressCell(3 + i, 3);
    const Board before = session.Board;
    const auto storedBefore = fixture_->StoredValues();

    const bool asks = moves > 0;
    const std::unique_ptr<ModalCounter> noQuestion = ExpectQuestion(asks, answer);

    if (via == "close")
        form->close();
    else
        ClickButton(via == "Button6" ? form->Button6 : form->CloseButton);

    if (asks)
        QCOMPARE(LastModalText(), QStringLiteral("Close program ?"));
    else
        QCOMPARE(noQuestion->count, 0);
    QCOMPARE(form->isVisible(), !closes);
    // Nothing is written at closing, and a refused close leaves the game.
    QCOMPARE(fixture_->StoredValues(), storedBefore);
    QCOMPARE(session.Board, before);
    QCOMPARE(int(session.MoveCount), moves);
    if (!closes)
        QVERIFY(form->Timer1->isActive());
}

// A close while the five blink: no question, no result shown afterwards,
// and the finished game is still counted in the store.
void MainWindowCommandsTest::closeDuringBlink() {
    fixture_->Start();
    TForm1* form = fixture_->Form();
    GameSession& session = fixture_->Session();
    session.MoveCount = 99;
    for (int X = 3; X <= 6; ++X)
        fixture_->PutStone(X, 4, csHuman);

    ModalCounter noDialog;
    bool closed = false;
    BlinkRecorder recorder(form, [&] { closed = form->close(); });
    QElapsedTimer clock;
    clock.start();
    fixture_->PressCell(7, 4);
    recorder.Stop();

    QVERIFY(closed);
    QVERIFY(!form->isVisible());
    QCOMPARE(noDialog.count, 0);
    // The rest of the blink was cut short.
    QVERIFY(clock.elapsed() < 2000);
    QCOMPARE(fixture_->Stored("GameAll").toInt(), 1);
    QCOMPARE(fixture_->Stored("GameWin").toInt(), 1);
    // No next game was started on the closed window.
    QVERIFY(session.GameOver);
    QCOMPARE(session.Board(7, 4), csHuman);
}

void MainWindowCommandsTest::newGame_data() {
    QTest::addColumn<int>("moves");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("restarts");

    QTest::newRow("before the first move") << 0 << "" << false;
    QTest::newRow("in progress, Yes") << 2 << "Button1" << true;
    QTest::newRow("in progress, No") << 2 << "Button2" << false;
    QTest::newRow("in progress, closed without answer") << 1 << "" << false;
}

void MainWindowCommandsTest::newGame() {
    QFETCH(int, moves);
    QFETCH(QString, answer);
    QFETCH(bool, restarts);

    fixture_->Start([](GameSession& session) {
        session.HumanFirst = false;
        session.GameAll = 8;
        session.GameWin = 3;
    });
    TForm1* form = fixture_->Form();
    GameSession& session = fixture_->Session();
    for (int i = 0; i < moves; ++i)
        fixture_->PressCell(3 + i, 3);
    session.TimeSec = 21;
    form->TimeInfo();
    const Board before = session.Board;
    const std::size_t sprites = form->Sprites().size();

    const bool asks = moves > 0;
    const std::unique_ptr<ModalCounter> noQuestion = ExpectQuestion(asks, answer);
    ClickButton(form->Button1);

    if (asks)
        QCOMPARE(LastModalText(), QStringLiteral("Start new game ?"));
    else
        QCOMPARE(noQuestion->count, 0);
    QCOMPARE(form->CountLabel->text(), QStringLiteral("3:5"));
    if (restarts) {
        Board opening;
        opening(10, 10) = csComputer;
        QCOMPARE(session.Board, opening);
        QCOMPARE(form->Sprites().size(), std::size_t(1));
        QCOMPARE(form->TimeLabel->text(), QStringLiteral("00:00"));
        QCOMPARE(form->MoveLabel->text(), QStringLiteral("0"));
        QCOMPARE(int(session.MoveCount), 0);
        // An abandoned game is not counted.
        QCOMPARE(session.GameAll, 8);
    } else {
        QCOMPARE(session.Board, before);
        QCOMPARE(form->Sprites().size(), sprites);
        // The clock runs on, also while the question is open.
        QVERIFY(session.TimeSec >= 22);
        QCOMPARE(int(session.MoveCount), moves);
    }
}

// A new stone pair applied in mid-game: every stone gets a new sprite with
// the new pictures on top of the old one, and play goes on.
void MainWindowCommandsTest::optionsAppliedMidGame() {
    fixture_->Start();
    TForm1* form = fixture_->Form();
    GameSession& session = fixture_->Session();
    fixture_->PressCell(4, 4);
    fixture_->PressCell(6, 9);
    const Board before = session.Board;
    QCOMPARE(form->Sprites().size(), std::size_t(4));

    WhenModalOpens([](QWidget* options) {
        auto* pair2 = options->findChild<QWidget*>(QStringLiteral("Box2Image2"));
        QVERIFY(pair2);
        QTest::mouseClick(pair2, Qt::LeftButton, {}, pair2->rect().center());
        AnswerNextModal(QStringLiteral("Button1")); // "Apply these settings ?" Yes
        ClickHoverButton(options, QStringLiteral("Button2")); // OK
    });
    ClickButton(form->Button2);

    QVERIFY(fixture_->App().Windows().Form2->Applied);
    QCOMPARE(session.NPair, 2);
    QCOMPARE(session.Board, before);
    QCOMPARE(int(session.MoveCount), 2);
    QVERIFY(!session.GameOver);
    QVERIFY(form->Timer1->isActive());
    QCOMPARE(form->Sprites().size(), std::size_t(8));
    const QImage human = LoadPicture("F1Field1Fig2A").toImage();
    const QImage computer = LoadPicture("F1Field1Fig2B").toImage();
    QCOMPARE(form->CellA->picture().toImage(), human);
    for (int X = 1; X <= Board::Size; ++X)
        for (int Y = 1; Y <= Board::Size; ++Y) {
            if (session.Board(X, Y) == csEmpty)
                continue;
            const auto stack = form->SpritesAt(X, Y);
            QCOMPARE(stack.size(), std::size_t(2));
            QCOMPARE(stack.back()->picture().toImage(),
                     session.Board(X, Y) == csHuman ? human : computer);
        }

    // Play goes on with the new pictures.
    fixture_->PressCell(12, 3);
    QCOMPARE(int(session.MoveCount), 3);
    QCOMPARE(form->SpritesAt(12, 3).front()->picture().toImage(), human);
}

void MainWindowCommandsTest::highScoresViewOnly() {
    fixture_->Start();
    TForm1* form = fixture_->Form();
    TForm3b* highScores = fixture_->App().Windows().Form3b;
    highScores->Mode = 2;
    const auto storedBefore = fixture_->StoredValues();

    int modeShown = -1;
    bool nameAsked = true;
    WhenModalOpens([&](QWidget* modal) {
        modeShown = highScores->Mode;
        auto* edit = modal->findChild<QLineEdit*>(QStringLiteral("Edit1"));
        nameAsked = edit && edit->isVisible();
        ClickHoverButton(modal, QStringLiteral("Button1"));
    });
    ClickButton(form->Button3);

    QCOMPARE(modeShown, 1);
    QVERIFY(!nameAsked);
    QCOMPARE(fixture_->StoredValues(), storedBefore);
}

void MainWindowCommandsTest::help_data() {
    QTest::addColumn<bool>("present");
    QTest::addColumn<bool>("opener");  // whether the desktop has an opener at all
    QTest::addColumn<int>("exitCode"); // how the opener ends
    QTest::addColumn<QString>("box");  // the message box's text, or none
    QTest::newRow("document beside the program") << true << true << 0 << QString();
    QTest::newRow("no program set for the document")
        << true << true << 3 << QStringLiteral("No program is set to open the help file !");
    QTest::newRow("the program failed") << true << true << 4
                                        << QStringLiteral("No program is set to open the help file !");
    QTest::newRow("no opener on the desktop") << true << false << 0
                                              << QStringLiteral("No program is set to open the help file !");
    QTest::newRow("document missing") << false << true << 0 << QStringLiteral("Help file not found !");
}

void MainWindowCommandsTest::help() {
    QFETCH(bool, present);
    QFETCH(bool, opener);
    QFETCH(int, exitCode);
    QFETCH(QString, box);
    HelpDocument document(present);
    FakeOpener desktop(exitCode, opener);
    fixture_->Start();
    TForm1* form = fixture_->Form();
    fixture_->PressCell(8, 8);
    const Board before = fixture_->Session().Board;

    std::unique_ptr<ModalCounter> noMessage;
    bool shownBox = false;
    QString title, informative;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    QWidget* owner = nullptr;
    if (box.isEmpty()) {
        noMessage = std::make_unique<ModalCounter>();
    } else {
        WhenModalOpens([&](QWidget* modal) {
            auto* shown = qobject_cast<QMessageBox*>(modal);
            QVERIFY(shown);
            shownBox = true;
            title = shown->windowTitle();
            informative = shown->informativeText();
            icon = shown->icon();
            buttons = int(shown->buttons().size());
            owner = shown->parentWidget();
            shown->button(QMessageBox::Ok)->click();
        });
    }
    ClickButton(form->Button4);
    // The opener's verdict comes when it ends; the game goes on meanwhile.
    if (!box.isEmpty())
        QTRY_VERIFY(shownBox);
    else
        QTRY_COMPARE(desktop.Opened().size(), 1);
    QTest::qWait(100);

    if (present && opener) {
        // The desktop is handed an ".html" copy of the document.
        QCOMPARE(desktop.Opened().size(), 1);
        const QString shownPath = QUrl(desktop.Opened().front()).toLocalFile();
        QVERIFY2(shownPath.endsWith(QLatin1String(".html")), qPrintable(shownPath));
        QFile shownFile(shownPath);
        QVERIFY(shownFile.open(QIODevice::ReadOnly));
        QCOMPARE(shownFile.readAll(), QByteArray("<html><body>How to play</body></html>"));
    } else {
        QVERIFY(desktop.Opened().isEmpty());
    }
    if (box.isEmpty()) {
        QCOMPARE(noMessage->count, 0);
    } else {
        QCOMPARE(LastModalText(), box);
        QCOMPARE(title, QStringLiteral("Warning"));
        QCOMPARE(icon, QMessageBox::Critical);
        QCOMPARE(buttons, 1);
        QCOMPARE(owner, form);
        // Which file the desktop was handed, and what would open it.
        if (present) {
            const QString handed = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) +
                                   QStringLiteral("/Quinarelle-help.html");
            QCOMPARE(informative, QDir::toNativeSeparators(handed) +
                                      QStringLiteral("\nThe help is a web page: a web browser opens it."));
        }
    }
    // The game goes on.
    QCOMPARE(fixture_->Session().Board, before);
    QVERIFY(!fixture_->Session().GameOver);
}

// A win in 75 moves on the default table takes rank 3: the name typed in
// the High Scores dialog and 75 are stored there, and nothing else of the
// table is written.
void MainWindowCommandsTest::recordWin() {
    fixture_->Start();
    GameSession& session = fixture_->Session();
    session.MoveCount = 74;
    for (int X = 3; X <= 6; ++X)
        fixture_->PutStone(X, 4, csHuman);
    const auto storedBefore = fixture_->StoredValues();

    QWidget* dialog = nullptr;
    int mode = -1;
    WhenModalOpens([&](QWidget* modal) {
        dialog = modal;
        mode = fixture_->App().Windows().Form3b->Mode;
        auto* edit = modal->findChild<QLineEdit*>(QStringLiteral("Edit1"));
        QVERIFY(edit);
        QTest::keyClicks(edit, QStringLiteral("Ada"));
        ClickHoverButton(modal, QStringLiteral("Button1"));
    }, 8000);
    fixture_->PressCell(7, 4);

    QCOMPARE(dialog, fixture_->App().Windows().Form3b);
    QCOMPARE(mode, 2);
    QCOMPARE(session.Scores.Player[3], std::string("Ada"));
    QCOMPARE(session.Scores.Score[3], 75);
    QCOMPARE(session.Scores.Score[2], 70);
    QCOMPARE(session.Scores.Score[4], 90);

    auto storedAfter = fixture_->StoredValues();
    QCOMPARE(storedAfter.take("Player3").toString(), QStringLiteral("Ada"));
    QCOMPARE(storedAfter.take("Score3").toInt(), 75);
    QCOMPARE(storedAfter.take("GameAll").toInt(), 1);
    QCOMPARE(storedAfter.take("GameWin").toInt(), 1);
    auto expected = storedBefore;
    for (const char* written : {"Player3", "Score3", "GameAll", "GameWin"})
        expected.remove(written);
    QCOMPARE(storedAfter, expected);
    // And the next game has begun.
    QVERIFY(!session.GameOver);
    QCOMPARE(session.Board, Board{});
}

QTEST_MAIN(MainWindowCommandsTest)
#include "tst_MainWindowCommands.moc"
