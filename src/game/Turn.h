#pragma once

// The rules of one turn, shared by the main window and the headless game:
// the human's stone, the computer's answer, then the five of the computer
// and, when it has none, of the human. The callers show what happened.

#include "Board.h"
#include "FiveSearch.h"
#include "MoveContext.h"

#include <functional>
#include <optional>

namespace quinarelle {

// The computer's cell for the board and what it reads, or nothing (a pass).
using AnswerChooser = std::function<std::optional<Cell>(const Board&, const MoveContext&)>;
using FiveFinder = std::optional<FiveCells> (*)(const Board&, int);

struct Answer {
    std::optional<Cell> cell;   // the computer's stone as recorded; none: it passed
    // The cell was an empty field cell before it was recorded. Any cell of
    // the grid is recorded; the headless checks refuse the others.
    bool onEmptyField = false;
    std::optional<FiveCells> computerFive;
};

struct Turn {
    bool humanPlaced = false;   // false: off the field or occupied, nothing else happened
    Answer answer;
    // Looked for only when the computer has no five: when one press gives
    // both sides five, the computer wins.
    std::optional<FiveCells> humanFive;
};

// The computer's stone: asked from `choose`, recorded on `board` when it
// lies in the grid (context's LastX/LastY then hold it), its five looked
// for. Also the opening stone of a game the computer begins.
Answer PlayAnswer(Board& board, MoveContext& context, const AnswerChooser& choose,
                  FiveFinder findFive = FindFive);

// The human's stone on `cell` and what follows. The cell goes to context's
// LastX/LastY before it is tested, also when it is refused; a stone on an
// empty field cell is recorded and counted (MoveCount) before the computer
// is asked.
Turn PlayTurn(Board& board, MoveContext& context, Cell cell, const AnswerChooser& choose,
              FiveFinder findFive = FindFive);

} // namespace quinarelle
