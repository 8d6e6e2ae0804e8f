#pragma once

#include "EnginePosition.h"

#include <bitset>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quinarelle {

// The engine's side of the gomoku manager protocol, one input line at a
// time, with no process or stream behind it. Every command either answers
// or stays silent (INFO, END, empty lines, lines inside a BOARD block);
// a refused command answers "ERROR <reason>" and changes nothing.
//
// A BOARD block is all or nothing: its lines are checked as they arrive,
// nothing is applied before DONE, and a block with a bad line is refused as
// a whole at DONE with the reason of its first bad line, the previous
// position left as it was. A command other than a stone line or DONE inside
// the block ends the block with an ERROR (position unchanged) and is then
// carried out itself, so a lost DONE never swallows the manager's next
// commands; END inside the block simply ends the session.
//
// When the field has no empty cell left, the engine answers ERROR instead
// of a move (a TURN's own stone stays recorded: it was a legal move).
//
// Command words are matched without regard to case.
class ProtocolSession {
public:
    // Lines longer than this are refused whole (ERROR, or a refused BOARD
    // block) rather than acted on in part.
    static constexpr std::size_t kMaxLineLength = 4096;

    // The answer lines to one input line (given without its line end).
    std::vector<std::string> HandleLine(std::string_view line);

    // END has been received; the program should exit.
    bool Finished() const { return finished_; }
    bool Started() const { return started_; }
    bool InBoardBlock() const { return block_.has_value(); }
    const EnginePosition& Position() const { return position_; }

private:
    struct BoardBlock {
        std::vector<PlacedStone> stones;
        std::bitset<kManagerBoardSize * kManagerBoardSize> listed;
        std::optional<std::string> error;  // the first bad line's reason
    };

    std::vector<std::string> HandleCommand(const std::string& word, std::string_view spelled,
                                           std::string_view arguments);
    void HandleBoardLine(std::string_view line);
    std::vector<std::string> FinishBoardBlock(std::string_view arguments);

    std::vector<std::string> Start(std::string_view arguments);
    std::vector<std::string> Turn(std::string_view arguments);
    std::vector<std::string> Takeback(std::string_view arguments);

    // Chooses, records and announces the engine's stone.
    std::string EngineMove();

    bool started_ = false;
    bool finished_ = false;
    EnginePosition position_;
    std::optional<BoardBlock> block_;
};

} // namespace quinarelle
