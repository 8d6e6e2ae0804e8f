#pragma once

#include "game/Board.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>

#include <deque>
#include <random>

class QWidget;
class QWindow;
class UiFixture;
class TForm3b;

// Random input into the running application: presses, clicks and hovers
// anywhere on the main window and on whichever dialog is on top, drags on
// the title bands, keys, names typed into the High Scores dialog, and the
// modal boxes answered Yes, No or closed at random. Presses on the board
// favour empty cells, chosen by a player strong enough to win now and then,
// so that games end and records come up. The session's invariants are
// checked at every step, and the stored settings after every finished game,
// after every close and at the end. A closed main window is opened again on
// the same settings file, as a restarted game would be.
//
// Each step is one action (a click is a press and a release; a typed name
// many keys). Steps run from a zero timer, so they go on inside whatever
// modal loop or end-of-game blink an action opens.
class WindowMonkey : public QObject {
    Q_OBJECT
public:
    struct Tally {
        int steps = 0;
        int inputEvents = 0;
        int games = 0;
        int humanWins = 0;
        int records = 0;
        int modalsAnswered = 0;
        int restarts = 0;
        int linksOpened = 0;
    };

    WindowMonkey(UiFixture& fixture, quint32 seed, int steps);

    // Runs every step, then answers what is still open and returns once
    // every action has returned.
    void Run();

    const QStringList& Faults() const { return faults_; }
    const Tally& Counts() const { return tally_; }
    // The last actions, oldest first, for a failure report.
    QStringList RecentActions() const;

public slots:
    // Stands in for the desktop's browser, mail program and help viewer.
    void open(const QUrl& url);

private:
    enum class Answer { Yes, No, Close };

    void Step();
    void Act();
    void Drain();
    void Finish();

    // Actions.
    void PlayCell();
    void PressRefusedCell();
    void ClickAnywhere(QWidget* window);
    void ClickCommand();
    void Hover(QWidget* window);
    void DragBand(QWidget* window);
    void PressKey(QWidget* window);
    void TypeName(TForm3b* scores);
    void AnswerModal(QWidget* modal, Answer answer);
    void PressBlockedBoard(QWidget* modal);
    void Restore();

    // Input, through the window as the window system delivers it.
    void Click(QWidget* window, QPoint at, Qt::MouseButton button = Qt::LeftButton);
    void ClickButton(QWidget* window, const QString& buttonName);
    void SendText(QWidget* window, const QString& text);

    void CheckStep();
    void CheckGameEnd(const char* when);
    void CheckRestart();
    void WatchRecords(TForm3b* scores);
    void RecordConfirmed(TForm3b* scores);
    void Fault(const QString& what, const QStringList& details);
    void Log(const QString& action);

    int Pick(std::initializer_list<int> weights);
    int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    QPoint RandomPoint(const QWidget* window);

    UiFixture& fixture_;
    std::mt19937 random_;
    int budget_;
    int depth_ = 0;          // actions of this monkey under way on the stack
    bool draining_ = false;
    bool finished_ = false;
    bool restarting_ = false;
    bool sawGameOver_ = false;
    int winsBefore_ = 0;
    quinarelle::Board lastBoard_;
    QPointer<TForm3b> watchedScores_;
    QStringList faults_;
    std::deque<QString> recent_;
    Tally tally_;
    std::function<void()> quit_;
};
