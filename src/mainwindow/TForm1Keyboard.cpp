// The main window's keyboard: the board's cursor cell, the commands'
// shortcuts, and what a screen reader is told about the board.

#include "TForm1.h"

#include "BoardCursor.h"
#include "BoardVoice.h"
#include "widgets/DigitLabel.h"
#include "widgets/PictureControl.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QShortcut>

using namespace quinarelle;

namespace {

QString CellText(QPoint cell) {
    return QCoreApplication::translate("TForm1", "column %1, row %2").arg(cell.x()).arg(cell.y());
}

// "01:05" as a number of seconds, for a screen reader's value.
int ClockSeconds(const QString& text) {
    const QStringList parts = text.split(QLatin1Char(':'));
    return parts.size() == 2 ? parts[0].toInt() * 60 + parts[1].toInt() : 0;
}

// "1:0" read out: "Won 1, lost 0".
QString ScoreWords(const QString& text) {
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() != 2)
        return TForm1::tr("Won") + QLatin1Char(' ') + text;
    //: The score label read out: %1 games won, %2 games lost.
    return TForm1::tr("Won %1, lost %2").arg(parts[0], parts[1]);
}

} // namespace

void TForm1::CreateKeyboard() {
    Cursor = new BoardCursor(this, Field, kCellSize);
    voice_ = std::make_unique<BoardVoice>(this);

    // Desktop games' keys for their commands; each is the same as a click
    // on the command's button.
    const struct {
        QKeySequence keys;
        void (TForm1::*command)();
    } shortcuts[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_N), &TForm1::Button1Click},
        {QKeySequence(Qt::Key_F2), &TForm1::Button1Click},
        {QKeySequence(Qt::CTRL | Qt::Key_Comma), &TForm1::Button2Click},
        {QKeySequence(Qt::CTRL | Qt::Key_H), &TForm1::Button3Click},
        {QKeySequence(Qt::Key_F1), &TForm1::Button4Click},
        {QKeySequence(Qt::CTRL | Qt::Key_I), &TForm1::Button5Click},
        {QKeySequence(Qt::CTRL | Qt::Key_Q), &TForm1::Button6Click},
    };
    for (const auto& shortcut : shortcuts) {
        auto* key = new QShortcut(shortcut.keys, this);
        connect(key, &QShortcut::activated, this, shortcut.command);
    }

    const struct {
        HoverButton* button;
        const char* text;
    } names[] = {
        {Button1, QT_TR_NOOP("New Game (Ctrl+N)")}, {Button2, QT_TR_NOOP("Options (Ctrl+,)")},
        {Button3, QT_TR_NOOP("High Scores (Ctrl+H)")},
        {Button4, QT_TR_NOOP("Help (F1)")}, {Button5, QT_TR_NOOP("About (Ctrl+I)")}, {Button6, QT_TR_NOOP("Exit (Ctrl+Q)")},
        {MinimizeButton, QT_TR_NOOP("Minimize")}, {CloseButton, QT_TR_NOOP("Close")},
    };
    for (const auto& name : names)
        name.button->SetAccessibleText(tr(name.text));
    // The clock tells a screen reader of its change once a minute at most;
    // asked, it says the second.
    static_cast<DigitLabel*>(TimeLabel)->SetSpeech({tr("Time"), {}, ClockSeconds, 60});
    static_cast<DigitLabel*>(MoveLabel)->SetSpeech({tr("Moves"), {}, {}, 0});
    static_cast<DigitLabel*>(CountLabel)->SetSpeech(
        //: Caption of the score label: the games won (and lost).
        {tr("Won"), ScoreWords, [](const QString& text) { return text.section(QLatin1Char(':'), 0, 0).toInt(); }, 0});
    Field->setAccessibleName(tr("Board"));
    Field->setAccessibleDescription(tr("Arrow keys: move; Enter: place a stone; L: last moves; T: time and score"));
    NoteMove({}, 0);
}

void TForm1::keyPressEvent(QKeyEvent* event) {
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    QPoint step;
    switch (event->key()) {
    case Qt::Key_Left:
        step = {-1, 0};
        break;
    case Qt::Key_Right:
        step = {1, 0};
        break;
    case Qt::Key_Up:
        step = {0, -1};
        break;
    case Qt::Key_Down:
        step = {0, 1};
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        break;
    case Qt::Key_L:
        event->accept();
        SayOnBoard(LastMovesText());
        return;
    case Qt::Key_T:
        event->accept();
        SayOnBoard(StatusText());
        return;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    if (Cursor->isHidden()) {
        // The first key shows the cursor: on the last stone of the game, or
        // in the middle of the field.
        const bool lastOnBoard = Board::InField(session_.LastX, session_.LastY) &&
                                 session_.Board(session_.LastX, session_.LastY) != csEmpty;
        Cursor->ShowAt(lastOnBoard ? QPoint(session_.LastX, session_.LastY) : QPoint(10, 10));
    } else if (!step.isNull()) {
        Cursor->MoveBy(step.x(), step.y());
    } else {
        // Exactly a click in the middle of the cell.
        const QPoint cell = Cursor->Cell();
        const unsigned movesBefore = session_.MoveCount;
        const int gamesBefore = session_.GameAll;
        HumanMove(cell.x() * kCellSize + kCellSize / 2, cell.y() * kCellSize + kCellSize / 2);
        if (!Cursor->isHidden())
            Cursor->raise();
        // A placed stone is told with the answer; a game that ended has told
        // its end itself, and the next game has begun.
        if (session_.GameAll != gamesBefore || closing_)
            return;
        if (session_.MoveCount != movesBefore) {
            SayOnBoard(LastMovesText());
            return;
        }
    }
    SayOnBoard(CursorCellText());
}

QString TForm1::CursorCellText() const {
    const QPoint cell = Cursor->Cell();
    QString what = tr("empty");
    if (session_.Board(cell.x(), cell.y()) == csHuman)
        what = tr("your stone");
    else if (session_.Board(cell.x(), cell.y()) == csComputer)
        what = tr("computer's stone");
    //: The cursor's cell: %1 the cell ("column 3, row 4"), %2 what is on it ("empty").
    return tr("%1: %2").arg(CellText(cell), what);
}

QString TForm1::LastMovesText() const {
    const bool human = !humanLast_.isNull();
    const bool computer = !computerLast_.isNull();
    //: The last two moves: %1 the cell of the player's stone, %2 of the computer's.
    if (human && computer)
        return tr("you: %1; computer: %2").arg(CellText(humanLast_), CellText(computerLast_));
    //: The player's last move: %1 its cell ("column 3, row 4").
    if (human)
        return tr("you: %1").arg(CellText(humanLast_));
    //: The computer's last move: %1 its cell ("column 3, row 4").
    if (computer)
        return tr("computer: %1").arg(CellText(computerLast_));
    return tr("no stones yet");
}

QString TForm1::StatusText() const {
    auto spoken = [](QLabel* label) { return static_cast<DigitLabel*>(label)->SpokenText(); };
    //: The status read out: %1 the time, %2 the moves, %3 the score, each with its caption.
    return tr("%1, %2, %3").arg(spoken(TimeLabel), spoken(MoveLabel), spoken(CountLabel));
}

QString TForm1::FiveText(int side, const FiveCells& five) const {
    const Cell& first = five.front();
    const Cell& last = five.back();
    const QString from = CellText(QPoint(first.X, first.Y));
    const QString to = CellText(QPoint(last.X, last.Y));
    //: The end of a game: %1 and %2 the cells at either end of the five ("column 3, row 4").
    if (side == csHuman)
        return tr("You win: five in a row from %1 to %2").arg(from, to);
    //: The end of a game: %1 and %2 the cells at either end of the five ("column 3, row 4").
    return tr("The computer wins: five in a row from %1 to %2").arg(from, to);
}

void TForm1::SayOnBoard(const QString& text) {
    // On the cursor's cell, so a magnifier that follows the focus shows it;
    // on the board's middle while the cursor is hidden.
    const QPoint cell = Cursor->isHidden() ? QPoint(10, 10) : Cursor->Cell();
    voice_->Say(text, QRect(CellPosition(cell.x(), cell.y()), QSize(kCellSize, kCellSize)));
}

void TForm1::SayGameEnd(int side, const FiveCells& five) {
    // Only to a player who uses the keyboard; a pointer's click says nothing.
    if (voice_->InUse())
        SayOnBoard(LastMovesText() + QStringLiteral(". ") + FiveText(side, five));
}

void TForm1::NoteMove(QPoint cell, int side) {
    if (side == csHuman)
        humanLast_ = cell;
    else if (side == csComputer)
        computerLast_ = cell;
    else
        humanLast_ = computerLast_ = QPoint();
}

void TForm1::SetStatus(QLabel* label, const QString& text) {
    label->setText(text);
    static_cast<DigitLabel*>(label)->NoteValueChanged();
}
