#pragma once

// One game between a human player supplied by the caller and the computer,
// without windows: the human's stone, the computer's answer, the five
// search, by the game's own turn rules (game/Turn.h). Shared by the soak test, the equality
// positions and the whole-game benchmark.

#include "game/FiveSearch.h"
#include "game/Turn.h"
#include "opponent/MoveChoice.h"

#include <functional>
#include <optional>
#include <vector>

namespace quinarelle {

class HeadlessGame {
public:
    using MoveChooser = std::optional<MoveChoice> (*)(const Board&, const MoveContext&);
    using FiveFinder = quinarelle::FiveFinder;
    // The human's cell, one of `empty` (never empty itself) or any other.
    using HumanPlayer =
        std::function<Cell(const HeadlessGame& game, const std::vector<Cell>& empty)>;
    // Called after a stone; false stops the game (a check failed).
    using HumanHook = std::function<bool(const HeadlessGame& game, Cell stone)>;
    using ComputerHook =
        std::function<bool(const HeadlessGame& game, const std::optional<MoveChoice>& answer)>;

    struct Hooks {
        HumanHook afterHuman;         // the human's stone placed, before the answer
        ComputerHook afterComputer;   // the answer placed, or nothing on a full field
    };

    enum class Outcome {
        Going,
        ComputerFive,
        HumanFive,
        FullField,
        InvalidMove,   // no cell while the field had room, or an occupied or off-field one
        RefusedStone,  // the human player's cell was occupied or off the field
        Stopped,       // a hook returned false
    };

    // The compiled move choice, what the game plays.
    static std::optional<MoveChoice> CompiledChoice(const Board& board, const MoveContext& context);

    // A game from `board` (empty unless given), the computer reading
    // `context` (HumanFirst, and LastX/LastY carried over from an earlier
    // game, as the game does) and answering through `choose`; the fives
    // found by `findFive`.
    explicit HeadlessGame(const MoveContext& context, const Board& board = Board{},
                          MoveChooser choose = CompiledChoice, FiveFinder findFive = FindFive);

    // The whole game: the computer's opening stone when it begins, then
    // rounds until one ends the game.
    Outcome Play(const HumanPlayer& human, const Hooks& hooks = {});

    // The computer's first stone on the field.
    Outcome Open(const ComputerHook& afterComputer = {});

    // The human's stone and the computer's answer. FullField without a
    // stone when the field has no empty cell; after the answer the
    // computer's five, then the human's, then a field the human filled
    // end the game.
    Outcome PlayRound(const HumanPlayer& human, const Hooks& hooks = {});

    const Board& GetBoard() const { return board_; }
    // What the computer reads next; LastX/LastY hold the last stone played.
    const MoveContext& Context() const { return context_; }
    // The stones this game placed.
    int Stones() const { return stones_; }
    // The computer's last answer, placed or not.
    const std::optional<MoveChoice>& LastAnswer() const { return answer_; }

private:
    // The move choice for the rules, keeping its whole answer in answer_.
    AnswerChooser AskComputer();
    // False when the answer was not an empty field cell, or nothing while
    // the field had room.
    bool Answered(const Answer& answer);
    const std::vector<Cell>& EmptyCells();

    MoveChooser choose_;
    FiveFinder findFive_;
    Board board_;
    MoveContext context_;
    int stones_ = 0;
    std::optional<MoveChoice> answer_;
    std::vector<Cell> empty_;
};

// The board with the sides swapped.
Board SidesSwapped(const Board& board);

// The compiled choice for the human's side, answering the computer's last
// stone with no opening rule, when it is an empty cell: a human that plays
// it often makes long games and full fields.
std::optional<Cell> ComputerChoiceForHuman(const HeadlessGame& game);

} // namespace quinarelle
