#pragma once

#include "game/CellState.h"
#include "game/GameSession.h"
#include "app/QuinarelleApp.h"
#include "mainwindow/TForm1.h"

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

class StoneSprite;

// Call once from initTestCase: test paths for anything standard, and no
// quitting when a test closes the main window.
void InitUiTests();

// The application on a settings file in a temporary folder (never the
// user's settings), with a guard that closes any modal left unanswered for
// three seconds so a wrong dialog fails a test instead of hanging it.
class UiFixture {
public:
    UiFixture();
    ~UiFixture();

    // Creates the main window only; its dialogs come after its first frame.
    void Create();
    // Creates the windows (unless Create() did), shows the main window and
    // waits until its first frame has brought the dialogs; `before` may
    // adjust the loaded session before the first show sets up the first game.
    void Start(const std::function<void(quinarelle::GameSession&)>& before = {});

    QuinarelleApp& App() { return *app_; }
    TForm1* Form() const { return app_->Form1(); }
    quinarelle::GameSession& Session() { return app_->Session(); }

    // A left (or other) click on the centre of cell (X, Y), delivered
    // through the window as the window system would.
    void PressCell(int X, int Y, Qt::MouseButton button = Qt::LeftButton);
    // A stone set up directly on the board, with its sprite.
    void PutStone(int X, int Y, quinarelle::CellState side);
    // The cell a sprite stands on.
    QPoint CellOf(const StoneSprite* sprite) const;

    QString SettingsPath() const;
    QMap<QString, QVariant> StoredValues() const;
    QVariant Stored(const QString& name) const;

    // Every value the store saved, as "name=value", in order.
    QStringList WriteLog() const { return writeLog_; }

    // Modals the guard had to close, by their text, and store errors.
    QStringList UnansweredModals() const { return unanswered_; }
    QStringList StoreErrors() const { return storeErrors_; }
    // Fails the running test when a dialog was left unanswered or the store
    // reported an error.
    void ExpectCleanFinish() const;

private:
    QTemporaryDir dir_;
    std::unique_ptr<QuinarelleApp> app_;
    QTimer guard_;
    QPointer<QWidget> lastModal_;
    int modalAgeMs_ = 0;
    QStringList unanswered_;
    QStringList storeErrors_;
    QStringList writeLog_;
};

// Watches the end-of-game blink from inside its event processing: at every
// pass of the event loop it records which cells have a hidden sprite.
class BlinkRecorder {
public:
    explicit BlinkRecorder(TForm1* form, std::function<void()> onFirstTick = {});
    void Stop() { timer_.stop(); }

    // The cells ever seen hidden, how many separate times sprites went
    // hidden, and whether all of `cells` were hidden together at one time.
    QSet<QPoint> HiddenCells() const;
    int HiddenSpells() const;
    bool AllHiddenTogether(const QSet<QPoint>& cells) const;
    int Ticks() const { return static_cast<int>(snapshots_.size()); }

private:
    TForm1* form_;
    QTimer timer_;
    std::function<void()> onFirstTick_;
    std::vector<QSet<QPoint>> snapshots_;
};

QSet<QPoint> Cells(std::initializer_list<QPoint> cells);
