// The main window's keyboard: the board's cursor cell, the commands'
// shortcuts, and what a screen reader is told about the board.

#include "TForm1.h"

#include "BoardCursor.h"
#include "widgets/PictureControl.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QShortcut>

using namespace quinarelle;

namespace {

QString CellText(QPoint cell) {
    return QCoreApplication::translate("TForm1", "column %1, row %2").arg(cell.x()).arg(cell.y());
}

} // namespace

void TForm1::CreateKeyboard() {
    Cursor = new BoardCursor(this, Field, kCellSize);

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
    TimeLabel->setAccessibleName(tr("Time"));
    MoveLabel->setAccessibleName(tr("Moves"));
    CountLabel->setAccessibleName(tr("Won:lost"));
    Field->setAccessibleName(tr("Board"));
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
        HumanMove(cell.x() * kCellSize + kCellSize / 2, cell.y() * kCellSize + kCellSize / 2);
        if (!Cursor->isHidden())
            Cursor->raise();
    }
    AnnounceCursor();
}

void TForm1::AnnounceCursor() {
    if (Cursor->isHidden())
        return;
    const QPoint cell = Cursor->Cell();
    QString what = tr("empty");
    if (session_.Board(cell.x(), cell.y()) == csHuman)
        what = tr("your stone");
    else if (session_.Board(cell.x(), cell.y()) == csComputer)
        what = tr("computer's stone");
    Cursor->setAccessibleName(CellText(cell) + QStringLiteral(": ") + what);
    QAccessibleEvent event(Cursor, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

void TForm1::NoteMove(QPoint cell, int side) {
    if (side == csHuman)
        humanLast_ = cell;
    else if (side == csComputer)
        computerLast_ = cell;
    else
        humanLast_ = computerLast_ = QPoint();
    QStringList moves;
    if (!humanLast_.isNull())
        moves << tr("your last stone at ") + CellText(humanLast_);
    if (!computerLast_.isNull())
        moves << tr("computer's last stone at ") + CellText(computerLast_);
    Field->setAccessibleDescription(moves.isEmpty() ? tr("no stones yet") : moves.join(QStringLiteral("; ")));
    QAccessibleEvent event(Field, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}
