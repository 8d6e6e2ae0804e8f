#pragma once

#include "game/Board.h"
#include "game/GameSession.h"

#include <QString>
#include <QStringList>

class TForm1;

// What must hold of the game whatever was clicked, typed or answered. Each
// check returns the faults it found as readable lines, none when all is well.
namespace SessionChecks {

// The settings file as it is on disk: it parses, holds exactly the 18
// values with their types, agrees with the session's counters, and keeps
// the same scores as the session, in order.
QStringList StoredSettings(const QString& iniPath, const quinarelle::GameSession& session);

// One stored value read back from disk (a fresh parse, not a cached one).
QString StoredText(const QString& iniPath, const QString& name);

// The session's counters and score table.
QStringList SessionValues(const quinarelle::GameSession& session);

// The three labels show the clock, the move count and the score.
QStringList Labels(const TForm1& form, const quinarelle::GameSession& session);

// Stones lie only on field cells, every stone of the board shows its
// owner's picture on top and every sprite stands on a stone; the human's
// stones match the move count and the computer has answered each of them.
QStringList Stones(const TForm1& form, const quinarelle::GameSession& session);

// Between two moments of one game stones only appear: none moves, changes
// owner or vanishes (a new game empties the board first, which `before`
// having more stones than `after` shows).
QStringList BoardGrowth(const quinarelle::Board& before, const quinarelle::Board& after);

int CountStones(const quinarelle::Board& board, quinarelle::CellState side);

} // namespace SessionChecks
