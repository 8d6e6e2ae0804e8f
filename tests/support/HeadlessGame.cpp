#include "HeadlessGame.h"

namespace quinarelle {

std::optional<MoveChoice> HeadlessGame::CompiledChoice(const Board& board,
                                                       const MoveContext& context) {
    return ChooseComputerMove(board, context);
}

HeadlessGame::HeadlessGame(const MoveContext& context, const Board& board, MoveChooser choose,
                           FiveFinder findFive)
    : choose_(choose), findFive_(findFive), board_(board), context_(context) {}

HeadlessGame::Outcome HeadlessGame::Play(const HumanPlayer& human, const Hooks& hooks) {
    if (!context_.HumanFirst) {
        const Outcome outcome = Open(hooks.afterComputer);
        if (outcome != Outcome::Going)
            return outcome;
    }
    for (;;) {
        const Outcome outcome = PlayRound(human, hooks);
        if (outcome != Outcome::Going)
            return outcome;
    }
}

HeadlessGame::Outcome HeadlessGame::Open(const ComputerHook& afterComputer) {
    const Answer answer = PlayAnswer(board_, context_, AskComputer(), findFive_);
    if (!Answered(answer) || !answer_)
        return Outcome::InvalidMove;
    if (afterComputer && !afterComputer(*this, answer_))
        return Outcome::Stopped;
    return answer.computerFive ? Outcome::ComputerFive : Outcome::Going;
}

HeadlessGame::Outcome HeadlessGame::PlayRound(const HumanPlayer& human, const Hooks& hooks) {
    const std::vector<Cell>& empty = EmptyCells();
    if (empty.empty())
        return Outcome::FullField;
    const Cell stone = human(*this, empty);
    bool stopped = false;
    const AnswerChooser ask = AskComputer();
    // The hook sees the human's stone recorded and the answer not yet asked.
    const Turn turn = PlayTurn(
        board_, context_, stone,
        [&](const Board& board, const MoveContext& context) -> std::optional<Cell> {
            ++stones_;
            if (hooks.afterHuman && !hooks.afterHuman(*this, stone)) {
                stopped = true;
                return std::nullopt;
            }
            return ask(board, context);
        },
        findFive_);
    if (!turn.humanPlaced)
        return Outcome::RefusedStone;
    if (stopped)
        return Outcome::Stopped;
    if (!Answered(turn.answer))
        return Outcome::InvalidMove;
    if (hooks.afterComputer && !hooks.afterComputer(*this, answer_))
        return Outcome::Stopped;
    if (turn.answer.computerFive)
        return Outcome::ComputerFive;
    if (turn.humanFive)
        return Outcome::HumanFive;
    return answer_ ? Outcome::Going : Outcome::FullField;
}

AnswerChooser HeadlessGame::AskComputer() {
    answer_.reset();
    return [this](const Board& board, const MoveContext& context) -> std::optional<Cell> {
        answer_ = choose_(board, context);
        if (!answer_)
            return std::nullopt;
        return answer_->cell;
    };
}

bool HeadlessGame::Answered(const Answer& answer) {
    if (!answer_)
        return EmptyCells().empty();
    // The rules record any cell of the grid; here only an empty field cell
    // is a valid answer.
    if (!answer.cell || !answer.onEmptyField)
        return false;
    ++stones_;
    return true;
}

// X outer, Y inner: the order the human players draw their cells from.
const std::vector<Cell>& HeadlessGame::EmptyCells() {
    empty_.clear();
    for (int x = Board::FieldMin; x <= Board::FieldMax; ++x)
        for (int y = Board::FieldMin; y <= Board::FieldMax; ++y)
            if (board_(x, y) == csEmpty)
                empty_.push_back(Cell{x, y});
    return empty_;
}

Board SidesSwapped(const Board& board) {
    Board swapped;
    for (int x = Board::FieldMin; x <= Board::FieldMax; ++x)
        for (int y = Board::FieldMin; y <= Board::FieldMax; ++y)
            swapped(x, y) = board(x, y) == csHuman      ? csComputer
                            : board(x, y) == csComputer ? csHuman
                                                        : csEmpty;
    return swapped;
}

std::optional<Cell> ComputerChoiceForHuman(const HeadlessGame& game) {
    const Board& board = game.GetBoard();
    const std::optional<MoveChoice> choice = ChooseComputerMove(
        SidesSwapped(board), MoveContext{true, 2, game.Context().LastX, game.Context().LastY});
    if (choice && board(choice->cell.X, choice->cell.Y) == csEmpty)
        return choice->cell;
    return std::nullopt;
}

} // namespace quinarelle
