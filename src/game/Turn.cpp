#include "Turn.h"

namespace quinarelle {

Answer PlayAnswer(Board& board, MoveContext& context, const AnswerChooser& choose,
                  FiveFinder findFive) {
    Answer answer;
    const std::optional<Cell> cell = choose(board, context);
    // Nothing comes back only when the field is full: the computer passes.
    if (!cell || !Board::InBoard(cell->X, cell->Y))
        return answer;
    answer.onEmptyField = Board::InField(cell->X, cell->Y) && board(cell->X, cell->Y) == csEmpty;
    context.LastX = cell->X;
    context.LastY = cell->Y;
    board(cell->X, cell->Y) = csComputer;
    answer.cell = cell;
    answer.computerFive = findFive(board, csComputer);
    return answer;
}

Turn PlayTurn(Board& board, MoveContext& context, Cell cell, const AnswerChooser& choose,
              FiveFinder findFive) {
    Turn turn;
    context.LastX = cell.X;
    context.LastY = cell.Y;
    if (!Board::InField(cell.X, cell.Y) || board(cell.X, cell.Y) != csEmpty)
        return turn;
    board(cell.X, cell.Y) = csHuman;
    ++context.MoveCount;
    turn.humanPlaced = true;
    // The computer answers every stone, the one completing the human's five
    // included.
    turn.answer = PlayAnswer(board, context, choose, findFive);
    if (!turn.answer.computerFive)
        turn.humanFive = findFive(board, csHuman);
    return turn;
}

} // namespace quinarelle
