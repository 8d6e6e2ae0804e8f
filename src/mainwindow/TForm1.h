#pragma once

#include "game/FiveSearch.h"
#include "game/GameSession.h"
#include "game/Turn.h"
#include "widgets/HoverButton.h"

#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

class BoardCursor;
class BoardVoice;
class PictureControl;
class QKeyEvent;
class QCloseEvent;
class QLabel;
class QShowEvent;
class QTimer;
class SettingsStore;
class StoneSprite;
struct Forms;

// The main window: the board, the clock, move and score labels, the six
// command buttons, minimize and close. Every game routine is a method of it
// and works directly on the one GameSession.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    static constexpr int kCellSize = 24;

    TForm1(quinarelle::GameSession& session, SettingsStore& store, Forms& forms);
    ~TForm1() override;

    quinarelle::GameSession& Session() { return session_; }

    void setVisible(bool visible) override;

    // Controls, bottom to top of the drawing order.
    PictureControl* WndImage = nullptr;
    QLabel* TimeLabel = nullptr;
    QLabel* MoveLabel = nullptr;
    QLabel* CountLabel = nullptr;
    HoverButton* Button1 = nullptr; // New Game
    HoverButton* Button2 = nullptr; // Options
    HoverButton* Button3 = nullptr; // High Scores
    HoverButton* Button4 = nullptr; // Help
    HoverButton* Button5 = nullptr; // About
    HoverButton* Button6 = nullptr; // Exit
    PictureControl* CellA = nullptr; // the human's stone of the current skin
    PictureControl* CellB = nullptr; // the computer's stone of the current skin
    HoverButton* MinimizeButton = nullptr;
    HoverButton* CloseButton = nullptr;
    PictureControl* Field = nullptr;
    QTimer* Timer1 = nullptr;
    // The keyboard's cell on the board, hidden until an arrow key is used.
    BoardCursor* Cursor = nullptr;
    // What a screen reader was last told of the board, and the control that
    // has the focus for it.
    QString BoardSpeech() const;
    QWidget* BoardSpeaker() const;

    // The game.
    void StartNewGame();
    void HumanMove(int x, int y);
    // The computer's opening stone.
    void ComputerMove();
    // A game-ending five of the side, found by the turn's rules.
    void CheckFive(int side, const std::optional<quinarelle::FiveCells>& five);
    void CheckScore();
    void TimeInfo();
    void SelectSkin();

    // The commands.
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void MinimizeButtonClick();

    // Hover buttons: the background resets them, a button's move lights it.
    void WndImageMouseMove();
    void MinimizeButtonMouseMove();
    void CloseButtonMouseMove();
    void Button1MouseMove();
    void Button2MouseMove();
    void Button3MouseMove();
    void Button4MouseMove();
    void Button5MouseMove();
    void Button6MouseMove();
    const HoverGroup& HoverButtons() const { return hover_; }

    // Where cell (X, Y) lies in the window, and the stones shown there, in
    // drawing order (the last one is on top).
    QPoint CellPosition(int X, int Y) const;
    std::vector<StoneSprite*> SpritesAt(int X, int Y) const;
    std::vector<StoneSprite*> Sprites() const;
    // Lays a new stone sprite over cell (X, Y) with a copy of the template's
    // picture (CellA for the human's stone, CellB for the computer's).
    StoneSprite* LayStone(int X, int Y, const PictureControl* stoneTemplate);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void CreateControls();
    // The board's cursor, the commands' shortcuts and the screen reader's
    // names.
    void CreateKeyboard();
    // A stone laid by a side (0: the board was emptied), for the screen
    // reader's account of the last moves.
    void NoteMove(QPoint cell, int side);
    // What the screen reader is told: the cursor's cell, the last two
    // moves, the clock, moves and score, a five that ended the game.
    QString CursorCellText() const;
    QString LastMovesText() const;
    QString StatusText() const;
    QString FiveText(int side, const quinarelle::FiveCells& five) const;
    void SayOnBoard(const QString& text);
    void SayGameEnd(int side, const quinarelle::FiveCells& five);
    // A status label's new text, told to a screen reader as its value.
    void SetStatus(QLabel* label, const QString& text);
    void CreateForm();
    void ActivateForm();
    void CloseForm(QCloseEvent* event);

    // The window set with its dialogs, created first if the first frame has
    // not yet been drawn.
    Forms& Dialogs();

    // The computer's stone the turn recorded, shown, and its five.
    void ComputerMove(const quinarelle::Answer& answer);
    // What the turn's rules read from the session, and what they changed.
    quinarelle::MoveContext SessionContext() const;
    void KeepContext(const quinarelle::MoveContext& context);
    void ShowScore();
    void RemoveStoneSprites();
    void RelayStones();
    // Three blinks of the five stones; false when the window was closed
    // meanwhile.
    bool BlinkFive(const quinarelle::FiveCells& five);
    bool BlinkPass(const quinarelle::FiveCells& five, bool visible);
    void StoreCounters();

    quinarelle::GameSession& session_;
    SettingsStore& store_;
    Forms& forms_;
    HoverGroup hover_;
    std::unique_ptr<BoardVoice> voice_;
    QPoint humanLast_;
    QPoint computerLast_;
    bool activated_ = false; // the first show has set up the first game
    bool closing_ = false;   // the window has accepted a close request
};
