#include "EqualityPositions.h"

#include "PlainFiveSearch.h"
#include "PlainScanner.h"
#include "game/FiveSearch.h"
#include "opponent/CascadeTable.h"

#include <algorithm>
#include <vector>

namespace quinarelle::reference {

namespace {

constexpr int kFieldCells = Board::FieldMax * Board::FieldMax;

std::string CellText(const std::optional<Cell>& cell) {
    if (!cell)
        return "none";
    return std::to_string(cell->X) + "," + std::to_string(cell->Y);
}

std::string ChoiceText(const std::optional<MoveChoice>& choice) {
    if (!choice)
        return "none";
    return CellText(choice->cell) + " step " + std::to_string(choice->step);
}

std::string FiveText(const std::optional<FiveCells>& five) {
    if (!five)
        return "none";
    std::string text;
    for (const Cell& cell : *five)
        text += std::to_string(cell.X) + "," + std::to_string(cell.Y) + " ";
    return text;
}

} // namespace

EqualityPositions::EqualityPositions(std::uint32_t seed) : random_(seed) {
    StartGame();
}

Position EqualityPositions::Next() {
    switch (count_++ % 3) {
    case 0: return RandomFill();
    case 1: return EdgeBand();
    default: return GamePosition();
    }
}

MoveContext EqualityPositions::RandomContext(const Board& board) {
    std::uniform_int_distribution<int> percent(0, 99);
    MoveContext context;
    context.HumanFirst = percent(random_) < 50;
    // Mostly past the opening; now and then a count at which an opening
    // rule applies, so the hand-over to the cascade on a taken opening
    // cell is compared too.
    const int roll = percent(random_);
    context.MoveCount = roll < 5 ? 0 : roll < 10 ? 1 : static_cast<std::uint16_t>(2 + roll);

    // LastX/LastY: a human stone when there is one, else a field cell; now
    // and then anything, off the field and negative included.
    const int where = percent(random_);
    if (where < 10) {
        std::uniform_int_distribution<int> anywhere(-30, 40);
        context.LastX = anywhere(random_);
        context.LastY = anywhere(random_);
        return context;
    }
    std::vector<Cell> human;
    for (int x = Board::FieldMin; x <= Board::FieldMax; ++x)
        for (int y = Board::FieldMin; y <= Board::FieldMax; ++y)
            if (board(x, y) == csHuman)
                human.push_back(Cell{x, y});
    std::uniform_int_distribution<int> fieldCell(Board::FieldMin, Board::FieldMax);
    const Cell last = human.empty() || where < 20
                          ? Cell{fieldCell(random_), fieldCell(random_)}
                          : human[std::uniform_int_distribution<std::size_t>(0, human.size() - 1)(
                                random_)];
    context.LastX = last.X;
    context.LastY = last.Y;
    return context;
}

// Every density: half the fills anywhere from empty to full, half sparse
// (up to 15 %), where the cascade runs deep before something matches.
Position EqualityPositions::RandomFill() {
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const double density = unit(random_) < 0.5 ? unit(random_) : 0.15 * unit(random_);
    const double humanShare = 0.3 + 0.4 * unit(random_);
    Position position;
    position.kind = "random fill";
    for (int x = Board::FieldMin; x <= Board::FieldMax; ++x)
        for (int y = Board::FieldMin; y <= Board::FieldMax; ++y)
            if (unit(random_) < density)
                position.board(x, y) = unit(random_) < humanShare ? csHuman : csComputer;
    position.context = RandomContext(position.board);
    return position;
}

// Stones within a few cells of some of the field's edges, or in a square
// at one of its corners, with a few stray stones elsewhere.
Position EqualityPositions::EdgeBand() {
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::uniform_int_distribution<int> percent(0, 99);
    const double density = 0.1 + 0.9 * unit(random_);
    const double humanShare = 0.3 + 0.4 * unit(random_);
    const bool corner = percent(random_) < 50;
    const int width = std::uniform_int_distribution<int>(1, corner ? 8 : 5)(random_);
    const bool left = percent(random_) < 50, top = percent(random_) < 50;
    const int edges = std::uniform_int_distribution<int>(1, 15)(random_);  // which of the four

    Position position;
    position.kind = corner ? "corner" : "edge band";
    for (int x = Board::FieldMin; x <= Board::FieldMax; ++x) {
        for (int y = Board::FieldMin; y <= Board::FieldMax; ++y) {
            const int fromLeft = x - Board::FieldMin, fromRight = Board::FieldMax - x;
            const int fromTop = y - Board::FieldMin, fromBottom = Board::FieldMax - y;
            bool inside;
            if (corner)
                inside = (left ? fromLeft : fromRight) < width && (top ? fromTop : fromBottom) < width;
            else
                inside = ((edges & 1) && fromLeft < width) || ((edges & 2) && fromRight < width) ||
                         ((edges & 4) && fromTop < width) || ((edges & 8) && fromBottom < width);
            const double chance = inside ? density : 0.01;
            if (unit(random_) < chance)
                position.board(x, y) = unit(random_) < humanShare ? csHuman : csComputer;
        }
    }
    position.context = RandomContext(position.board);
    return position;
}

void EqualityPositions::StartGame() {
    MoveContext context;
    context.HumanFirst = std::uniform_int_distribution<int>(0, 1)(random_) == 0;
    // A random human loses within a few moves; one that often plays the
    // computer's own choice for its side makes long games and full boards.
    constexpr double shares[] = {0.0, 0.5, 0.9, 0.97};
    mirrorShare_ = shares[std::uniform_int_distribution<int>(0, 3)(random_)];
    // The opening stone is placed here rather than by HeadlessGame::Open so
    // that LastX/LastY stay 0 after it: the seeded stream, and with it the
    // positions the test and the long run check, depends on that.
    Board board;
    if (!context.HumanFirst) {
        const std::optional<MoveChoice> opening = quinarelle::ChooseComputerMove(board, context);
        board(opening->cell.X, opening->cell.Y) = csComputer;
    }
    game_ = HeadlessGame(context, board);
}

// The position the computer answers after the human's next stone. The
// computer's answer (compiled form) is then played, so the next call goes
// on with the same game; a five or a full field starts a new one.
Position EqualityPositions::GamePosition() {
    const HeadlessGame::HumanPlayer human = [this](const HeadlessGame& game,
                                                   const std::vector<Cell>& empty) {
        Cell cell = empty[std::uniform_int_distribution<std::size_t>(0, empty.size() - 1)(random_)];
        if (std::bernoulli_distribution(mirrorShare_)(random_))
            if (const std::optional<Cell> mirrored = ComputerChoiceForHuman(game))
                cell = *mirrored;
        return cell;
    };
    std::optional<Position> position;
    const HeadlessGame::Hooks hooks{[&position](const HeadlessGame& game, Cell) {
                                        position = Position{game.GetBoard(), game.Context(), "game"};
                                        return true;
                                    },
                                    {}};
    HeadlessGame::Outcome outcome = game_.PlayRound(human, hooks);
    if (!position) {
        // The field was full before the human's stone.
        StartGame();
        outcome = game_.PlayRound(human, hooks);
    }
    if (outcome != HeadlessGame::Outcome::Going)
        StartGame();
    return *position;
}

Verdict CompareForms(const Position& position) {
    Verdict verdict;
    const std::optional<MoveChoice> compiled = quinarelle::ChooseComputerMove(position.board, position.context);
    const std::optional<MoveChoice> plain =
        reference::ChooseComputerMove(position.board, position.context);
    verdict.step = compiled ? compiled->step : -1;
    if (ChoiceText(compiled) != ChoiceText(plain)) {
        verdict.mismatch = "move choice: compiled " + ChoiceText(compiled) + ", plain scanner " +
                           ChoiceText(plain) + "\n" + PositionText(position);
        return verdict;
    }
    // Every step on its own too: the cascade stops at its first match, and
    // some steps (7 to 9) never come first.
    for (int step = 1; step <= int(kCascade.size()); ++step) {
        const std::optional<Cell> compiledCell =
            quinarelle::RunCascadeStep(position.board, step, position.context.LastX);
        const std::optional<Cell> plainCell =
            reference::RunCascadeStep(position.board, step, position.context.LastX);
        if (compiledCell != plainCell) {
            verdict.mismatch = "step " + std::to_string(step) + " (" +
                               std::string(kCascade[step - 1].analysis) + ") on its own: compiled " +
                               CellText(compiledCell) + ", plain scanner " + CellText(plainCell) +
                               "\n" + PositionText(position);
            return verdict;
        }
        if (compiledCell)
            verdict.stepsMatching |= std::uint32_t{1} << step;
    }
    for (int side : {csHuman, csComputer}) {
        const std::string compiledFive = FiveText(quinarelle::FindFive(position.board, side));
        const std::string plainFive = FiveText(reference::FindFive(position.board, side));
        if (compiledFive != plainFive) {
            verdict.mismatch = "five of side " + std::to_string(side) + ": mask search " +
                               compiledFive + ", plain search " + plainFive + "\n" +
                               PositionText(position);
            return verdict;
        }
    }
    return verdict;
}

std::string PositionText(const Position& position) {
    std::string text = std::string(position.kind) + ", HumanFirst " +
                       (position.context.HumanFirst ? "true" : "false") + ", MoveCount " +
                       std::to_string(position.context.MoveCount) + ", LastX " +
                       std::to_string(position.context.LastX) + ", LastY " +
                       std::to_string(position.context.LastY) + "\n";
    text.reserve(text.size() + kFieldCells + Board::FieldMax);
    for (int y = Board::FieldMin; y <= Board::FieldMax; ++y) {
        for (int x = Board::FieldMin; x <= Board::FieldMax; ++x)
            text += ".hc"[position.board(x, y)];
        text += '\n';
    }
    return text;
}

} // namespace quinarelle::reference
