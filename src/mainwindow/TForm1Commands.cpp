// The main window's commands: the six buttons, minimize and the close
// request.

#include "TForm1.h"

#include "dialogs/Forms.h"
#include "HelpViewer.h"
#include "WarningBox.h"
#include "dialogs/TForm2.h"
#include "dialogs/TForm3b.h"
#include "dialogs/TForm4.h"
#include "dialogs/TForm5a.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>

using namespace quinarelle;

namespace {

bool GameInProgress(const GameSession& session) {
    return session.MoveCount > 0 && !session.GameOver;
}

} // namespace

void TForm1::Button1Click() {
    // Before the human's first stone there is nothing to lose; while a game
    // is ending, the next one starts by itself.
    if (!GameInProgress(session_))
        return;
    Dialogs().Form5a->InfoLabel->setText(tr("Start new game ?"));
    Dialogs().Form5a->exec();
    if (Dialogs().Form5a->Answer == QLatin1String("Yes"))
        StartNewGame();
}

void TForm1::Button2Click() {
    Dialogs().Form2->exec();
    if (!Dialogs().Form2->Applied)
        return;
    SelectSkin();
    RelayStones();
}

void TForm1::RelayStones() {
    // The old sprites stay beneath the new ones until the next game removes
    // them all.
    for (int X = 1; X <= Board::Size; ++X)
        for (int Y = 1; Y <= Board::Size; ++Y) {
            const CellState cell = session_.Board(X, Y);
            if (cell == csHuman)
                LayStone(X, Y, CellA);
            else if (cell == csComputer)
                LayStone(X, Y, CellB);
        }
}

void TForm1::Button3Click() {
    Dialogs().Form3b->Mode = 1;
    Dialogs().Form3b->exec();
}

void TForm1::Button4Click() {
    // Each translation names the language of its help document.
    const QString path = HelpDocumentPath(QCoreApplication::applicationDirPath(),
                                          tr("en", "language code of the help document Quinarelle.<code>.hlp"));
    if (QFileInfo::exists(path)) {
        // The box names the file the desktop was given: the ".html" copy.
        OpenHelpDocument(path, this, [this](const QString& handedOver) {
            ShowWarning(this, tr("No program is set to open the help file !"),
                        handedOver + QLatin1Char('\n') + tr("The help is a web page: a web browser opens it."));
        });
        return;
    }
    ShowWarning(this, tr("Help file not found !"));
}

void TForm1::Button5Click() {
    Dialogs().Form4->exec();
}

void TForm1::Button6Click() {
    close();
}

void TForm1::MinimizeButtonClick() {
    // The dialogs are children of the main window and go with it.
    showMinimized();
}

void TForm1::CloseForm(QCloseEvent* event) {
    event->accept();
    if (!GameInProgress(session_))
        return;
    Dialogs().Form5a->InfoLabel->setText(tr("Close program ?"));
    Dialogs().Form5a->exec();
    if (Dialogs().Form5a->Answer == QLatin1String("No"))
        event->ignore();
}
