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
    if (!ComputerAnswers() || !answer_)
        return Outcome::InvalidMove;
    if (afterComputer && !afterComputer(*this, answer_))
        return Outcome::Stopped;
    return findFive_(board_, csComputer) ? Outcome::ComputerFive : Outcome::Going;
}

HeadlessGame::Outcome HeadlessGame::PlayRound(const HumanPlayer& human, const Hooks& hooks) {
    const std::vector<Cell>& empty = EmptyCells();
    if (empty.empty())
        return Outcome::FullField;
    const Cell stone = human(*this, empty);
    board_(stone.X, stone.Y) = csHuman;
    ++context_.MoveCount;
    ++stones_;
    context_.LastX = stone.X;
    context_.LastY = stone.Y;
    if (hooks.afterHuman && !hooks.afterHuman(*this, stone))
        return Outcome::Stopped;

    // The computer answers every stone, the one completing the human's
    // five included; its own five counts first.
    if (!ComputerAnswers())
        return Outcome::InvalidMove;
    if (hooks.afterComputer && !hooks.afterComputer(*this, answer_))
        return Outcome::Stopped;
    if (answer_ && findFive_(board_, csComputer))
        return Outcome::ComputerFive;
    if (findFive_(board_, csHuman))
        return Outcome::HumanFive;
    return answer_ ? Outcome::Going : Outcome::FullField;
}

bool HeadlessGame::ComputerAnswers() {
    answer_ = choose_(board_, context_);
    if (!answer_)
        return EmptyCells().empty();
    context_.LastX = answer_->cell.X;
    context_.LastY = answer_->cell.Y;
    if (!Board::InField(context_.LastX, context_.LastY) ||
        board_(context_.LastX, context_.LastY) != csEmpty)
        return false;
    board_(context_.LastX, context_.LastY) = csComputer;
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
