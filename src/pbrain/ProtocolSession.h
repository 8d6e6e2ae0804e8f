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
// or stays silent (INFO, END, empty lines, lines inside a block); a refused
// command answers "ERROR <reason>" and changes nothing.
//
// A block (BOARD, SWAP2BOARD, or any other command word ending in BOARD)
// runs to its DONE and is answered once, at DONE. A BOARD or SWAP2BOARD
// block is all or nothing: its lines are checked as they arrive, nothing is
// applied before DONE, and a block with a bad line is refused as a whole at
// DONE with the reason of its first bad line, the previous position left as
// it was. Any other block is read to its DONE and answered
// "UNKNOWN <command>". A command other than DONE inside a block ends the
// block (answered as above, a BOARD or SWAP2BOARD block with an ERROR and
// the position unchanged) and is then carried out itself, so a lost DONE
// never swallows the manager's next commands; END inside the block simply
// ends the session.
//
// When no playable cell is left, the engine answers ERROR instead of a move
// (a TURN's own stone stays recorded: it was a legal move).
//
// Command words are matched without regard to case.
class ProtocolSession {
public:
    // Lines longer than this are refused whole (ERROR, or a refused block)
    // rather than acted on in part.
    static constexpr std::size_t kMaxLineLength = 4096;

    // The answer lines to one input line (given without its line end).
    std::vector<std::string> HandleLine(std::string_view line);

    // END has been received; the program should exit.
    bool Finished() const { return finished_; }
    bool Started() const { return started_; }
    // Inside a block whose DONE may replace the position (BOARD, SWAP2BOARD).
    bool InBoardBlock() const { return block_ && block_->kind != BlockKind::Unsupported; }
    bool InBlock() const { return block_.has_value(); }
    const EnginePosition& Position() const { return position_; }

private:
    enum class BlockKind { Board, Swap2, Unsupported };
    struct Block {
        BlockKind kind;  // set on opening
        std::string word;  // the command as spelled, printable
        std::vector<PlacedStone> stones;  // SWAP2BOARD: in order, sides unused
        std::vector<Cell> closed;         // BOARD's field-3 cells
        std::bitset<kLargestBoard * kLargestBoard> listed;
        std::optional<std::string> error;  // the first bad line's reason
    };

    std::vector<std::string> HandleCommand(const std::string& word, std::string_view spelled,
                                           std::string_view arguments);
    std::vector<std::string> HandleInBlock(const std::string& word, std::string_view spelled,
                                           std::string_view text, std::string_view arguments);
    void OpenBlock(BlockKind kind, std::string_view spelled, std::string_view arguments);
    void HandleBlockLine(std::string_view line);
    // Records the cell of a stone line; false (with the block's error set)
    // when it is listed already.
    bool List(Cell cell, std::string_view line);
    std::vector<std::string> FinishBlock(std::string_view arguments);
    std::vector<std::string> FinishBoard(const Block& block);
    std::vector<std::string> FinishSwap2(const Block& block);

    std::vector<std::string> Start(std::string_view arguments);
    std::vector<std::string> Turn(std::string_view arguments);
    std::vector<std::string> Takeback(std::string_view arguments);

    // Chooses, records and announces the engine's stone.
    std::string EngineMove();
    std::string NoMoveLeft() const;

    bool started_ = false;
    bool finished_ = false;
    EnginePosition position_;
    std::optional<Block> block_;
};

} // namespace quinarelle
