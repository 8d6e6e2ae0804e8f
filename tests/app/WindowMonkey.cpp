#include "WindowMonkey.h"

#include "MonkeyNames.h"
#include "SessionChecks.h"
#include "StoneChooser.h"
#include "UiFixture.h"
#include "dialogs/TForm2.h"
#include "dialogs/TForm3b.h"
#include "dialogs/TForm5a.h"
#include "persistence/StoredValues.h"
#include "widgets/BorderlessWindow.h"
#include "widgets/PictureControl.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QWindow>

using namespace quinarelle;

namespace {

constexpr std::size_t kRecentActions = 40;
constexpr int kMaxFaults = 10;
// The main window's band ends where the minimize button's column begins.
constexpr int kMainBandRight = 636;

QWidget* ActiveModal() {
    QWidget* modal = QApplication::activeModalWidget();
    return modal && modal->isVisible() ? modal : nullptr;
}

// The event loops that wait for input: one per open modal window, and the
// blink at the end of a game. A step nested deeper than that runs from the
// event processing of one of the monkey's own actions, and acts no more
// (otherwise every action would start the next one inside itself).
int WaitingLoops(const GameSession& session) {
    int loops = session.GameOver ? 1 : 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        loops += window->isVisible() && window->isModal();
    return loops;
}

QString Name(const QWidget* window) {
    return window->objectName().isEmpty() ? QString::fromLatin1(window->metaObject()->className())
                                          : window->objectName();
}

// Keeps count of the monkey's actions under way on the stack.
class Busy {
public:
    explicit Busy(int& depth) : depth_(depth) { ++depth_; }
    ~Busy() { --depth_; }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

private:
    int& depth_;
};

} // namespace

WindowMonkey::WindowMonkey(UiFixture& fixture, quint32 seed, int steps)
    : fixture_(fixture), random_(seed), budget_(steps) {}

void WindowMonkey::open(const QUrl& url) {
    ++tally_.linksOpened;
    Log(QStringLiteral("link opened: ") + url.toString());
}

void WindowMonkey::Run() {
    lastBoard_ = fixture_.Session().Board;
    QEventLoop loop;
    quit_ = [&loop] { loop.quit(); };
    QTimer::singleShot(0, this, &WindowMonkey::Step);
    loop.exec();
}

void WindowMonkey::Step() {
    if (finished_)
        return;
    // Scheduled first, so that steps go on inside a modal dialog or the
    // end-of-game blink that this step's action opens.
    QTimer::singleShot(0, this, &WindowMonkey::Step);
    CheckStep();
    if (!faults_.isEmpty() || tally_.steps >= budget_)
        draining_ = true;
    TForm1* form = fixture_.Form();
    if (form->isVisible() && depth_ > WaitingLoops(fixture_.Session()))
        return;
    if (draining_) {
        Drain();
        return;
    }
    if (!form->isVisible()) {
        // Closed: opened again once every action has returned.
        if (depth_ == 0)
            CheckRestart();
        return;
    }
    ++tally_.steps;
    Busy busy(depth_);
    Act();
}

void WindowMonkey::Act() {
    TForm1* form = fixture_.Form();
    if (QWidget* modal = ActiveModal()) {
        auto* scores = qobject_cast<TForm3b*>(modal);
        if (scores)
            WatchRecords(scores);
        const bool entry = scores && scores->Edit1->isVisible();
        switch (Pick({5, entry ? 5 : 0, 3, 3, 1, 2, 1})) {
        case 0: AnswerModal(modal, static_cast<Answer>(Uniform(0, 2))); break;
        case 1: TypeName(scores); break;
        case 2: ClickAnywhere(modal); break;
        case 3: Hover(modal); break;
        case 4: DragBand(modal); break;
        case 5: PressKey(modal); break;
        default: PressBlockedBoard(modal); break;
        }
        return;
    }
    if (form->isMinimized()) {
        Restore();
        return;
    }
    // While the five stones blink every press on the board is refused, and a
    // click anywhere could land on Exit, which closes without a question.
    const bool blinking = fixture_.Session().GameOver;
    switch (blinking ? Pick({4, 1, 0, 2, 6, 1, 2}) : Pick({12, 1, 2, 1, 8, 1, 2})) {
    case 0: PlayCell(); break;
    case 1: PressRefusedCell(); break;
    case 2: ClickAnywhere(form); break;
    case 3: ClickCommand(); break;
    case 4: Hover(form); break;
    case 5: DragBand(form); break;
    default: PressKey(form); break;
    }
}

void WindowMonkey::Drain() {
    if (QWidget* modal = ActiveModal()) {
        Busy busy(depth_);
        AnswerModal(modal, Answer::Close);
        return;
    }
    if (depth_ > 0)
        return; // an action is still under way (the blink); it returns by itself
    if (!fixture_.Form()->isVisible()) {
        CheckRestart();
        return;
    }
    Finish();
}

void WindowMonkey::Finish() {
    CheckGameEnd("at the end of the run");
    // The file opens again as it was left.
    if (faults_.isEmpty())
        CheckRestart();
    finished_ = true;
    quit_();
}

// ---- actions ---------------------------------------------------------------

void WindowMonkey::PlayCell() {
    std::optional<Cell> cell = ChooseHumanCell(fixture_.Session().Board, random_, 0.97);
    if (!cell)
        return;
    const Qt::MouseButton button = std::array{Qt::LeftButton, Qt::LeftButton, Qt::LeftButton,
                                              Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}[Uniform(0, 5)];
    Log(QStringLiteral("play (%1, %2)").arg(cell->X).arg(cell->Y));
    TForm1* form = fixture_.Form();
    Click(form, form->CellPosition(cell->X, cell->Y) + QPoint(Uniform(2, 21), Uniform(2, 21)), button);
}

void WindowMonkey::PressRefusedCell() {
    const Board& board = fixture_.Session().Board;
    std::vector<Cell> occupied;
    for (int X = Board::FieldMin; X <= Board::FieldMax; ++X)
        for (int Y = Board::FieldMin; Y <= Board::FieldMax; ++Y)
            if (board(X, Y) != csEmpty)
                occupied.push_back({X, Y});
    Cell cell;
    if (!occupied.empty() && Uniform(0, 1))
        cell = occupied[Uniform(0, static_cast<int>(occupied.size()) - 1)];
    else if (Uniform(0, 1))
        cell = {0, Uniform(0, Board::FieldMax)}; // the margin column
    else
        cell = {Uniform(0, Board::FieldMax), 0}; // the margin row
    Log(QStringLiteral("press on taken or margin cell (%1, %2)").arg(cell.X).arg(cell.Y));
    TForm1* form = fixture_.Form();
    Click(form, form->CellPosition(cell.X, cell.Y) + QPoint(12, 12));
}

void WindowMonkey::ClickAnywhere(QWidget* window) {
    const QPoint at = RandomPoint(window);
    // No double clicks: the test library would send the second click to a
    // window that the first one closed, which no window system does.
    const int kind = Uniform(0, 9);
    const Qt::MouseButton button = kind < 8 ? Qt::LeftButton : kind < 9 ? Qt::RightButton : Qt::MiddleButton;
    Log(QStringLiteral("click %1 at (%2, %3) with button %4").arg(Name(window)).arg(at.x()).arg(at.y()).arg(int(button)));
    Click(window, at, button);
}

void WindowMonkey::ClickCommand() {
    static const char* const kCommands[] = {"Button1", "Button2", "Button3", "Button4",
                                            "Button5", "Button6", "MinimizeButton", "CloseButton"};
    // Exit and close are rare: each ends the session and starts it again.
    // Rarer still while the five stones blink, when they close without a
    // question and so would cut most games short before their result.
    const int command = fixture_.Session().GameOver ? Pick({300, 300, 200, 100, 200, 1, 100, 1})
                                                    : Pick({12, 12, 8, 4, 8, 1, 4, 1});
    Log(QStringLiteral("command ") + QLatin1String(kCommands[command]));
    ClickButton(fixture_.Form(), QLatin1String(kCommands[command]));
}

void WindowMonkey::Hover(QWidget* window) {
    // Half of the moves go to a picture (buttons, previews, stones), so
    // that highlights come and go.
    const QList<PictureControl*> pictures = window->findChildren<PictureControl*>();
    const int moves = Uniform(1, 6);
    Log(QStringLiteral("hover %1, %2 moves").arg(Name(window)).arg(moves));
    for (int i = 0; i < moves && window->isVisible(); ++i) {
        QPoint at = RandomPoint(window);
        if (!pictures.isEmpty() && Uniform(0, 1)) {
            const PictureControl* picture = pictures[Uniform(0, static_cast<int>(pictures.size()) - 1)];
            if (picture->isVisible())
                at = picture->mapTo(window, QPoint(Uniform(0, picture->width() - 1), Uniform(0, picture->height() - 1)));
        }
        ++tally_.inputEvents;
        QTest::mouseMove(window->windowHandle(), at);
    }
}

void WindowMonkey::DragBand(QWidget* window) {
    const int right = window == fixture_.Form() ? kMainBandRight : window->width();
    QPoint at(Uniform(1, right - 1), Uniform(1, BorderlessWindow::kDragBandHeight - 1));
    const int moves = Uniform(1, 4);
    Log(QStringLiteral("drag %1 from (%2, %3), %4 moves").arg(Name(window)).arg(at.x()).arg(at.y()).arg(moves));
    QWindow* handle = window->windowHandle();
    tally_.inputEvents += moves + 2;
    QTest::mousePress(handle, Qt::LeftButton, {}, at);
    for (int i = 0; i < moves; ++i) {
        // Within the window, wherever the window has moved to by now.
        at = QPoint(std::clamp(at.x() + Uniform(-40, 40), 1, window->width() - 1),
                    std::clamp(at.y() + Uniform(-40, 40), 1, window->height() - 1));
        QTest::mouseMove(handle, at);
    }
    QTest::mouseRelease(handle, Qt::LeftButton, {}, at);
}

void WindowMonkey::PressKey(QWidget* window) {
    static const Qt::Key kKeys[] = {Qt::Key_Return, Qt::Key_Enter,  Qt::Key_Escape,   Qt::Key_Space,
                                    Qt::Key_Tab,    Qt::Key_Backtab, Qt::Key_Backspace, Qt::Key_Delete,
                                    Qt::Key_Left,   Qt::Key_Right,  Qt::Key_Up,       Qt::Key_Down,
                                    Qt::Key_Home,   Qt::Key_End,    Qt::Key_F1,       Qt::Key_F4,
                                    Qt::Key_N,      Qt::Key_Y,      Qt::Key_A,        Qt::Key_Z,
                                    Qt::Key_V,      Qt::Key_Q,      Qt::Key_W,        Qt::Key_1};
    const Qt::Key key = kKeys[Uniform(0, static_cast<int>(std::size(kKeys)) - 1)];
    Qt::KeyboardModifiers modifiers;
    switch (Uniform(0, 9)) {
    case 0: modifiers = Qt::ControlModifier; break;
    case 1: modifiers = Qt::AltModifier; break;
    case 2: modifiers = Qt::ShiftModifier; break;
    default: break;
    }
    QString text;
    if (key >= Qt::Key_A && key <= Qt::Key_Z && !(modifiers & (Qt::ControlModifier | Qt::AltModifier)))
        text = QChar(modifiers & Qt::ShiftModifier ? key : key + 32);
    else if (key == Qt::Key_1 || key == Qt::Key_Space)
        text = QChar(key);
    Log(QStringLiteral("key %1 (modifiers %2) to %3").arg(int(key), 0, 16).arg(int(modifiers), 0, 16).arg(Name(window)));
    ++tally_.inputEvents;
    QTest::sendKeyEvent(QTest::Click, window->windowHandle(), key, text, modifiers);
}

void WindowMonkey::TypeName(TForm3b* scores) {
    if (Uniform(0, 3) == 0) {
        // Editing what is there.
        static const Qt::Key kEditing[] = {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Left, Qt::Key_Home, Qt::Key_End};
        const Qt::Key key = kEditing[Uniform(0, static_cast<int>(std::size(kEditing)) - 1)];
        const int times = Uniform(1, 8);
        Log(QStringLiteral("edit the name: key %1 x%2").arg(int(key), 0, 16).arg(times));
        for (int i = 0; i < times; ++i) {
            ++tally_.inputEvents;
            QTest::keyClick(scores->windowHandle(), key);
        }
        return;
    }
    const QString name = RandomPlayerName(random_);
    Log(QStringLiteral("type a name of %1 characters").arg(name.size()));
    if (Uniform(0, 2) == 0) {
        // As an input method hands over a composed text.
        QInputMethodEvent commit;
        commit.setCommitString(name);
        ++tally_.inputEvents;
        QApplication::sendEvent(scores->Edit1, &commit);
        return;
    }
    SendText(scores, name);
}

void WindowMonkey::AnswerModal(QWidget* modal, Answer answer) {
    ++tally_.modalsAnswered;
    const char* how[] = {"Yes", "No", "close"};
    Log(QStringLiteral("answer %1: %2").arg(Name(modal), QLatin1String(how[int(answer)])));
    if (answer == Answer::Close) {
        // The window system's close command.
        ++tally_.inputEvents;
        modal->windowHandle()->close();
        return;
    }
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        const QList<QAbstractButton*> buttons = box->buttons();
        if (!buttons.isEmpty()) {
            QAbstractButton* button = buttons.first();
            Click(box, button->mapTo(box, button->rect().center()));
        }
        return;
    }
    // Yes is the first button; No is the second where there is one (the
    // Options dialog's Cancel is its third), else the only button again.
    QString button = QStringLiteral("Button1");
    if (answer == Answer::No && qobject_cast<TForm5a*>(modal))
        button = QStringLiteral("Button2");
    else if (qobject_cast<TForm2*>(modal))
        button = answer == Answer::Yes ? QStringLiteral("Button2") : QStringLiteral("Button3");
    ClickButton(modal, button);
}

void WindowMonkey::PressBlockedBoard(QWidget* modal) {
    TForm1* form = fixture_.Form();
    const GameSession& session = fixture_.Session();
    const std::optional<Cell> cell = ChooseHumanCell(session.Board, random_, 0.5);
    if (!cell)
        return;
    Log(QStringLiteral("press the board (%1, %2) behind %3").arg(cell->X).arg(cell->Y).arg(Name(modal)));
    const Board before = session.Board;
    const int moves = session.MoveCount;
    Click(form, form->CellPosition(cell->X, cell->Y) + QPoint(12, 12));
    if (ActiveModal() == modal && (session.Board != before || session.MoveCount != moves))
        Fault(QStringLiteral("a press on the board went past the modal ") + Name(modal), {});
}

void WindowMonkey::Restore() {
    // As the taskbar brings the window back.
    const GameSession& session = fixture_.Session();
    const Board before = session.Board;
    const int moves = session.MoveCount;
    Log(QStringLiteral("restore the main window"));
    fixture_.Form()->showNormal();
    if (session.Board != before || session.MoveCount != moves)
        Fault(QStringLiteral("restoring the window changed the game"), {});
}

// ---- input -----------------------------------------------------------------

void WindowMonkey::Click(QWidget* window, QPoint at, Qt::MouseButton button) {
    tally_.inputEvents += 2;
    QTest::mouseClick(window->windowHandle(), button, {}, at);
}

void WindowMonkey::ClickButton(QWidget* window, const QString& buttonName) {
    for (const char* look : {"A", "B"}) {
        auto* picture = window->findChild<PictureControl*>(buttonName + QLatin1String(look));
        if (picture && picture->isVisible()) {
            Click(window, picture->mapTo(window, picture->rect().center()));
            return;
        }
    }
    Fault(QStringLiteral("no picture of %1 is shown in %2").arg(buttonName, Name(window)), {});
}

void WindowMonkey::SendText(QWidget* window, const QString& text) {
    // One key per character, as a keyboard types them.
    for (int i = 0; i < text.size(); ++i) {
        QString character = text.at(i);
        if (text.at(i).isHighSurrogate() && i + 1 < text.size())
            character += text.at(++i);
        ++tally_.inputEvents;
        QTest::sendKeyEvent(QTest::Click, window->windowHandle(), Qt::Key_unknown, character, {});
        if (!window->isVisible())
            return;
    }
}

// ---- checks ----------------------------------------------------------------

void WindowMonkey::CheckStep() {
    TForm1* form = fixture_.Form();
    // After the first fault the rest of the run only winds down.
    if (restarting_ || !faults_.isEmpty() || !form->isVisible())
        return;
    const GameSession& session = fixture_.Session();
    QStringList faults = SessionChecks::Labels(*form, session);
    faults << SessionChecks::SessionValues(session) << SessionChecks::BoardGrowth(lastBoard_, session.Board)
           << SessionChecks::Stones(*form, session);
    lastBoard_ = session.Board;
    if (!faults.isEmpty()) {
        Fault(QStringLiteral("the session went wrong"), faults);
        return;
    }
    if (session.GameOver && !sawGameOver_) {
        sawGameOver_ = true;
        tally_.humanWins += session.GameWin > winsBefore_;
    } else if (!session.GameOver && sawGameOver_) {
        sawGameOver_ = false;
        ++tally_.games;
        CheckGameEnd("after a finished game");
    }
    winsBefore_ = session.GameWin;
}

void WindowMonkey::CheckGameEnd(const char* when) {
    const GameSession& session = fixture_.Session();
    QStringList faults = SessionChecks::StoredSettings(fixture_.SettingsPath(), session);
    faults << SessionChecks::SessionValues(session) << SessionChecks::Labels(*fixture_.Form(), session)
           << SessionChecks::Stones(*fixture_.Form(), session);
    if (!faults.isEmpty())
        Fault(QLatin1String(when), faults);
}

void WindowMonkey::CheckRestart() {
    Busy busy(depth_);
    const GameSession before = fixture_.Session();
    QStringList faults = SessionChecks::StoredSettings(fixture_.SettingsPath(), before);
    if (!faults.isEmpty()) {
        Fault(QStringLiteral("when the main window closed"), faults);
        return;
    }
    Log(QStringLiteral("start again on the same settings"));
    ++tally_.restarts;
    tally_.games += sawGameOver_; // closed while its five stones blinked
    restarting_ = true;
    fixture_.Create(); // a new application on the same settings file
    fixture_.Start();
    restarting_ = false;
    const GameSession& after = fixture_.Session();
    // The counters and the table come back as they were.
    if (after.GameAll != before.GameAll || after.GameWin != before.GameWin)
        faults << QStringLiteral("counters %1/%2 came back as %3/%4")
                      .arg(before.GameWin)
                      .arg(before.GameAll)
                      .arg(after.GameWin)
                      .arg(after.GameAll);
    for (int r = 1; r <= HighScoreTable::Ranks; ++r)
        if (after.Scores.Score[r] != before.Scores.Score[r])
            faults << QStringLiteral("score %1 was %2, came back as %3")
                          .arg(r)
                          .arg(before.Scores.Score[r])
                          .arg(after.Scores.Score[r]);
    if (!faults.isEmpty())
        Fault(QStringLiteral("after starting again"), faults);
    lastBoard_ = after.Board;
    sawGameOver_ = false;
    winsBefore_ = after.GameWin;
}

void WindowMonkey::WatchRecords(TForm3b* scores) {
    if (scores->property("monkeyWatched").toBool())
        return;
    scores->setProperty("monkeyWatched", true);
    // Connected after the dialog's own handler, so this runs once the
    // record is stored.
    connect(scores->Button1, &HoverButton::clicked, this, [this, scores] { RecordConfirmed(scores); });
}

void WindowMonkey::RecordConfirmed(TForm3b* scores) {
    if (scores->Mode == 1 || scores->NewRank < 1 || scores->NewRank > HighScoreTable::Ranks)
        return;
    ++tally_.records;
    const int rank = scores->NewRank;
    const QString name = scores->Edit1->text();
    const GameSession& session = fixture_.Session();
    Log(QStringLiteral("record at rank %1 in %2 moves").arg(rank).arg(session.MoveCount));
    QStringList faults;
    if (QString::fromStdString(session.Scores.Player[rank]) != name || session.Scores.Score[rank] != session.MoveCount)
        faults << QStringLiteral("the table holds %1 / %2 at rank %3")
                      .arg(QString::fromStdString(session.Scores.Player[rank]))
                      .arg(session.Scores.Score[rank])
                      .arg(rank);
    const QString storedName = SessionChecks::StoredText(fixture_.SettingsPath(), QStringLiteral("Player%1").arg(rank));
    const QString storedScore = SessionChecks::StoredText(fixture_.SettingsPath(), QStringLiteral("Score%1").arg(rank));
    if (storedName != name)
        faults << QStringLiteral("stored name \"%1\", typed \"%2\"").arg(storedName, name);
    if (storedScore != QString::number(session.MoveCount))
        faults << QStringLiteral("stored score %1 for %2 moves").arg(storedScore).arg(session.MoveCount);
    if (!faults.isEmpty())
        Fault(QStringLiteral("a confirmed record"), faults);
}

void WindowMonkey::Fault(const QString& what, const QStringList& details) {
    if (faults_.size() >= kMaxFaults)
        return;
    faults_ << QStringLiteral("step %1: %2%3").arg(tally_.steps).arg(what,
        details.isEmpty() ? QString() : QStringLiteral(":\n    ") + details.join(QStringLiteral("\n    ")));
    draining_ = true;
}

void WindowMonkey::Log(const QString& action) {
    recent_.push_back(QStringLiteral("%1 %2").arg(tally_.steps).arg(action));
    if (recent_.size() > kRecentActions)
        recent_.pop_front();
}

QStringList WindowMonkey::RecentActions() const {
    return QStringList(recent_.begin(), recent_.end());
}

int WindowMonkey::Pick(std::initializer_list<int> weights) {
    std::discrete_distribution<int> pick(weights.begin(), weights.end());
    return pick(random_);
}

QPoint WindowMonkey::RandomPoint(const QWidget* window) {
    // Never (0, 0): the test library takes a null point for the centre.
    return QPoint(Uniform(1, window->width() - 1), Uniform(1, window->height() - 1));
}
