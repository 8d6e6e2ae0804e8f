// The flow of a game: a new game, the human's and the computer's stones, the
// end of a game and the clock.

#include "TForm1.h"

#include "BoardCursor.h"
#include "BoardVoice.h"
#include "dialogs/Forms.h"
#include "StoneSprite.h"
#include "dialogs/TForm3a.h"
#include "dialogs/TForm3b.h"
#include "game/GameClock.h"
#include "game/Turn.h"
#include "opponent/MoveChoice.h"
#include "persistence/SettingsStore.h"

#include <QCoreApplication>
#include <QLabel>
#include <QThread>
#include <QTimer>

#include <algorithm>

using namespace quinarelle;

namespace {
constexpr unsigned long kBlinkWaitMs = 400;
constexpr int kBlinks = 3;

std::optional<Cell> ChooseAnswerCell(const Board& board, const MoveContext& context) {
    const std::optional<MoveChoice> choice = ChooseComputerMove(board, context);
    if (!choice)
        return std::nullopt;
    return choice->cell;
}
} // namespace

void TForm1::StartNewGame() {
    session_.Board.Clear();
    SetStatus(TimeLabel, QStringLiteral("00:00"));
    SetStatus(MoveLabel, QStringLiteral("0"));
    ShowScore();
    session_.MoveCount = 0;
    session_.TimeMin = 0;
    session_.TimeSec = 0;
    // A running timer keeps its phase: the first tick comes within a second.
    if (!Timer1->isActive())
        Timer1->start();
    session_.GameOver = false;
    RemoveStoneSprites();
    Cursor->hide();
    NoteMove({}, 0);
    if (!session_.HumanFirst)
        ComputerMove();
    if (!voice_->InUse())
        return;
    if (session_.HumanFirst) {
        SayOnBoard(tr("New game, you move first"));
        return;
    }
    //: The computer has placed the first stone: %1 that move ("computer: column 10, row 10").
    SayOnBoard(tr("New game; %1").arg(LastMovesText()));
}

void TForm1::ShowScore() {
    SetStatus(CountLabel, QString::fromStdString(FormatScore(session_.GameWin, session_.GameAll)));
}

void TForm1::HumanMove(int x, int y) {
    if (session_.GameOver)
        return;
    // Column 0 and row 0 of the picture are a margin with no cell on the
    // board: the turn refuses them like an occupied cell.
    const Cell cell{x / kCellSize, y / kCellSize};
    MoveContext context = SessionContext();
    const Turn turn = PlayTurn(session_.Board, context, cell, ChooseAnswerCell);
    KeepContext(context);
    if (!turn.humanPlaced)
        return;
    LayStone(cell.X, cell.Y, CellA);
    NoteMove(QPoint(cell.X, cell.Y), csHuman);
    SetStatus(MoveLabel, QString::number(session_.MoveCount));
    // The turn has already answered: the computer's stone and five come
    // before the human's five.
    ComputerMove(turn.answer);
    CheckFive(csHuman, turn.humanFive);
}

void TForm1::ComputerMove() {
    if (session_.GameOver)
        return;
    MoveContext context = SessionContext();
    const Answer answer = PlayAnswer(session_.Board, context, ChooseAnswerCell);
    KeepContext(context);
    ComputerMove(answer);
}

void TForm1::ComputerMove(const Answer& answer) {
    if (!answer.cell)
        return;
    LayStone(answer.cell->X, answer.cell->Y, CellB);
    NoteMove(QPoint(answer.cell->X, answer.cell->Y), csComputer);
    CheckFive(csComputer, answer.computerFive);
}

MoveContext TForm1::SessionContext() const {
    return MoveContext{session_.HumanFirst, session_.MoveCount, session_.LastX, session_.LastY};
}

void TForm1::KeepContext(const MoveContext& context) {
    session_.MoveCount = context.MoveCount;
    session_.LastX = context.LastX;
    session_.LastY = context.LastY;
}

void TForm1::CheckFive(int side, const std::optional<FiveCells>& five) {
    // An end of game already under way (the window was closed during its
    // blink) must not be followed by a second one for the same board.
    if (closing_ || session_.GameOver || !five)
        return;

    session_.GameOver = true;
    Timer1->stop();
    CountFinishedGame(session_.GameAll, session_.GameWin, side == csHuman);
    ShowScore();
    // Stored at once: a logout or a kill during the blink or while a result
    // box is open must not lose the finished game.
    StoreCounters();
    SayGameEnd(side, *five);

    // A close during the blink ends the program; no result is shown on a
    // closed window.
    if (!BlinkFive(*five))
        return;

    // The result box says how the game was won, for a screen reader.
    Dialogs().Form3a->SetOccasion(FiveText(side, *five));
    Dialogs().Form3b->SetOccasion(FiveText(side, *five));
    if (side == csHuman) {
        CheckScore();
    } else {
        Dialogs().Form3a->InfoLabel->setText(tr("You lose !"));
        Dialogs().Form3a->exec();
    }
    Dialogs().Form3a->SetOccasion({});
    Dialogs().Form3b->SetOccasion({});
    if (closing_)
        return;
    SelectSkin();
    StartNewGame();
}

bool TForm1::BlinkFive(const FiveCells& five) {
    for (int blink = 0; blink < kBlinks; ++blink) {
        if (!BlinkPass(five, false))
            return false;
        QThread::msleep(kBlinkWaitMs);
        if (!BlinkPass(five, true))
            return false;
        QThread::msleep(kBlinkWaitMs);
    }
    return true;
}

bool TForm1::BlinkPass(const FiveCells& five, bool visible) {
    // Walks the live list of children by index: pending events run after
    // every sprite, and a skin applied meanwhile through Options appends new
    // sprites, which then blink as well.
    for (int index = 0; index < children().size(); ++index) {
        auto* sprite = qobject_cast<StoneSprite*>(children().at(index));
        if (!sprite)
            continue;
        const bool onFive = std::any_of(five.begin(), five.end(), [&](const Cell& cell) {
            return sprite->pos() == CellPosition(cell.X, cell.Y);
        });
        if (onFive)
            sprite->setVisible(visible);
        QCoreApplication::processEvents();
        if (closing_)
            return false;
    }
    return true;
}

void TForm1::StoreCounters() {
    store_.Write({SettingsStore::Integer(QStringLiteral("GameAll"), session_.GameAll),
                  SettingsStore::Integer(QStringLiteral("GameWin"), session_.GameWin)});
}

void TForm1::CheckScore() {
    SortHighScores(session_.Scores);
    if (FindRecordRank(session_.Scores, session_.MoveCount) > 0) {
        // The dialog finds the same rank again by itself.
        Dialogs().Form3b->Mode = 2;
        Dialogs().Form3b->exec();
    } else {
        Dialogs().Form3a->InfoLabel->setText(tr("You win !"));
        Dialogs().Form3a->exec();
    }
}

void TForm1::TimeInfo() {
    TickClock(session_.TimeMin, session_.TimeSec);
    SetStatus(TimeLabel, QString::fromStdString(FormatClock(session_.TimeMin, session_.TimeSec)));
}
