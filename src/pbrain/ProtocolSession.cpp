#include "ProtocolSession.h"

#include "ProtocolText.h"
#include "Swap2Opening.h"

#include "game/ProductInfo.h"

#include <array>
#include <iterator>

namespace quinarelle {

namespace {

// What the protocol's ABOUT asks for; the maker's country is not on
// record.
std::string AboutText() {
    std::string text;
    for (const char* part : {"name=\"", product::kName, "\", version=\"", product::kVersion, "\", author=\"",
                             product::kMaker, "\", country=\"Unknown\", www=\"", product::kWebAddress,
                             "\", email=\"", product::kMailAddress, "\""})
        text += part;
    return text;
}
constexpr std::string_view kNotStarted = "ERROR no game started: send START 20 first";

constexpr std::array<std::string_view, 11> kCommandWords = {
    "START", "BEGIN", "TURN", "BOARD", "SWAP2BOARD", "DONE", "RESTART", "TAKEBACK", "INFO",
    "ABOUT", "END"};

// Managers' block commands all end in BOARD (YXBOARD and the like); the
// ones the engine does not know are still read to their DONE.
bool IsBlockWord(std::string_view word) {
    return word.ends_with("BOARD");
}

bool IsCommandWord(std::string_view word) {
    for (std::string_view known : kCommandWords)
        if (word == known)
            return true;
    return IsBlockWord(word);
}

std::vector<std::string> Error(std::string_view reason) {
    return {"ERROR " + std::string(reason)};
}

void Append(std::vector<std::string>& answers, std::vector<std::string> more) {
    answers.insert(answers.end(), std::make_move_iterator(more.begin()),
                   std::make_move_iterator(more.end()));
}

} // namespace

std::vector<std::string> ProtocolSession::HandleLine(std::string_view line) {
    if (finished_)
        return {};
    if (line.size() > kMaxLineLength) {
        const std::string reason = "line longer than " + std::to_string(kMaxLineLength) + " bytes";
        if (block_) {
            if (!block_->error)
                block_->error = reason;
            return {};
        }
        return Error(reason + " ignored");
    }

    const std::string_view text = TrimBlanks(line);
    if (text.empty())
        return {};
    const auto blank = text.find_first_of(" \t");
    const std::string_view spelled = text.substr(0, blank);
    const std::string word = AsciiUpper(spelled);
    const std::string_view arguments =
        blank == std::string_view::npos ? std::string_view{} : TrimBlanks(text.substr(blank));

    if (block_)
        return HandleInBlock(word, spelled, text, arguments);
    return HandleCommand(word, spelled, arguments);
}

std::vector<std::string> ProtocolSession::HandleInBlock(const std::string& word,
                                                        std::string_view spelled,
                                                        std::string_view text,
                                                        std::string_view arguments) {
    if (word == "DONE")
        return FinishBlock(arguments);
    if (word == "END") {
        block_.reset();
        finished_ = true;
        return {};
    }
    if (!IsCommandWord(word)) {
        HandleBlockLine(text);
        return {};
    }
    std::vector<std::string> answers;
    if (block_->kind == BlockKind::Unsupported)
        answers.push_back("UNKNOWN " + block_->word);
    else
        answers = Error(block_->word + " block ended by " + Printable(word) +
                        " before DONE; position unchanged");
    block_.reset();
    Append(answers, HandleCommand(word, spelled, arguments));
    return answers;
}

std::vector<std::string> ProtocolSession::HandleCommand(const std::string& word,
                                                        std::string_view spelled,
                                                        std::string_view arguments) {
    if (word == "START")
        return Start(arguments);
    if (word == "INFO")
        return {};  // no time control, memory limit or rule to honour
    if (word == "ABOUT")
        return {AboutText()};
    if (word == "END") {
        finished_ = true;
        return {};
    }
    // Refusals of a block's command itself wait for DONE too, so the
    // manager gets exactly one answer for the whole block.
    if (word == "BOARD") {
        OpenBlock(BlockKind::Board, spelled, arguments);
        return {};
    }
    if (word == "SWAP2BOARD") {
        OpenBlock(BlockKind::Swap2, spelled, arguments);
        return {};
    }
    if (IsBlockWord(word)) {
        OpenBlock(BlockKind::Unsupported, spelled, arguments);
        return {};
    }
    if (word == "DONE")
        return Error("DONE without BOARD");

    const bool needsGame =
        word == "BEGIN" || word == "TURN" || word == "RESTART" || word == "TAKEBACK";
    if (!needsGame)
        return {"UNKNOWN " + Printable(spelled)};
    if (!started_)
        return {std::string(kNotStarted)};

    if (word == "TURN")
        return Turn(arguments);
    if (word == "TAKEBACK")
        return Takeback(arguments);
    if (!arguments.empty())
        return Error(word + " takes no arguments");
    if (word == "RESTART") {
        position_.Clear();
        return {"OK"};
    }
    return {EngineMove()};  // BEGIN
}

void ProtocolSession::OpenBlock(BlockKind kind, std::string_view spelled,
                                std::string_view arguments) {
    block_.emplace();
    block_->kind = kind;
    block_->word = kind == BlockKind::Unsupported ? Printable(spelled) : AsciiUpper(spelled);
    if (!arguments.empty())
        block_->error = block_->word + " takes no arguments";
}

std::vector<std::string> ProtocolSession::Start(std::string_view arguments) {
    if (arguments.empty())
        return Error("START needs the board size: START 20");
    const ParsedNumber size = ParseNumber(arguments);
    if (const auto* failure = std::get_if<ParseFailure>(&size))
        return Error("board size " + failure->reason);
    const long long value = std::get<long long>(size);
    if (value < kSmallestBoard || value > kLargestBoard)
        return Error("board sizes 15 to 20 are supported, not " + Printable(arguments));
    started_ = true;
    position_.Clear(static_cast<int>(value));
    return {"OK"};
}

std::vector<std::string> ProtocolSession::Turn(std::string_view arguments) {
    const ParsedCell parsed = ParseManagerCell(arguments, position_.Size());
    if (const auto* failure = std::get_if<ParseFailure>(&parsed))
        return Error("TURN " + failure->reason);
    const Cell cell = std::get<Cell>(parsed);
    if (position_.IsOccupied(cell))
        return Error("cell " + CellText(cell) + " is already occupied");
    position_.Place(cell, kOpponentSide);
    return {EngineMove()};
}

std::vector<std::string> ProtocolSession::Takeback(std::string_view arguments) {
    const ParsedCell parsed = ParseManagerCell(arguments, position_.Size());
    if (const auto* failure = std::get_if<ParseFailure>(&parsed))
        return Error("TAKEBACK " + failure->reason);
    const Cell cell = std::get<Cell>(parsed);
    if (!position_.Remove(cell))
        return Error("no stone at " + CellText(cell) + " to take back");
    return {"OK"};
}

bool ProtocolSession::List(Cell cell, std::string_view line) {
    const std::size_t index = static_cast<std::size_t>(cell.X * kLargestBoard + cell.Y);
    if (block_->listed.test(index)) {
        block_->error = block_->word + " line '" + Printable(line) + "': cell " + CellText(cell) +
                        " is listed twice";
        return false;
    }
    block_->listed.set(index);
    return true;
}

void ProtocolSession::HandleBlockLine(std::string_view line) {
    if (block_->kind == BlockKind::Unsupported || block_->error)
        return;  // nothing to read, or the block is refused already (the first reason is reported)
    // Built only for a refused line: a block has hundreds of good ones.
    const auto where = [&] { return block_->word + " line '" + Printable(line) + "': "; };
    const bool swap2 = block_->kind == BlockKind::Swap2;
    const auto fields = SplitFields(line);
    if (fields.size() != (swap2 ? 2u : 3u)) {
        block_->error = where() + (swap2 ? "expected x,y" : "expected x,y,field");
        return;
    }
    const auto x = ParseCoordinate(fields[0], "x", position_.Size());
    const auto y = ParseCoordinate(fields[1], "y", position_.Size());
    for (const auto* failure : {std::get_if<ParseFailure>(&x), std::get_if<ParseFailure>(&y)}) {
        if (failure) {
            block_->error = where() + failure->reason;
            return;
        }
    }
    const Cell cell{std::get<int>(x), std::get<int>(y)};
    if (swap2) {
        if (List(cell, line))
            block_->stones.push_back({cell, csEmpty});
        return;
    }

    const ParsedNumber owner = ParseNumber(fields[2]);
    const auto* ownerValue = std::get_if<long long>(&owner);
    if (!ownerValue || *ownerValue < 1 || *ownerValue > 3) {
        block_->error = where() + "field must be 1, 2 or 3";
        return;
    }
    if (!List(cell, line))
        return;
    // 3: a stone of a winning line or a forbidden cell (continuous games):
    // occupied, but nobody's stone.
    if (*ownerValue == 3)
        block_->closed.push_back(cell);
    else
        block_->stones.push_back({cell, *ownerValue == 1 ? kEngineSide : kOpponentSide});
}

std::vector<std::string> ProtocolSession::FinishBlock(std::string_view arguments) {
    Block block = std::move(*block_);
    block_.reset();
    if (block.kind == BlockKind::Unsupported)
        return {"UNKNOWN " + block.word};
    if (!started_)
        return {std::string(kNotStarted)};
    if (!block.error && !arguments.empty())
        block.error = "DONE takes no arguments";
    if (block.error)
        return Error(*block.error + "; position unchanged");
    return block.kind == BlockKind::Board ? FinishBoard(block) : FinishSwap2(block);
}

std::vector<std::string> ProtocolSession::FinishBoard(const Block& block) {
    position_.Clear(position_.Size());
    for (const PlacedStone& stone : block.stones)
        position_.Place(stone.cell, stone.side);
    for (const Cell& cell : block.closed)
        position_.Close(cell);
    return {EngineMove()};
}

std::vector<std::string> ProtocolSession::FinishSwap2(const Block& block) {
    const std::size_t count = block.stones.size();
    if (count != 0 && count != 3 && count != 5)
        return Error("SWAP2BOARD takes 0, 3 or 5 stones, not " + std::to_string(count) +
                     "; position unchanged");
    std::vector<Cell> cells;
    for (const PlacedStone& stone : block.stones)
        cells.push_back(stone.cell);
    EnginePosition next = position_;
    const auto answer = AnswerSwap2(next, cells);
    if (!answer)
        return {NoMoveLeft()};
    position_ = std::move(next);
    return {*answer};
}

std::string ProtocolSession::NoMoveLeft() const {
    return position_.Size() == kLargestBoard
               ? "ERROR no empty cell left on the field (1..19 both ways): no move to make"
               : "ERROR no empty cell left on the board: no move to make";
}

std::string ProtocolSession::EngineMove() {
    const auto choice = position_.ChooseMove();
    if (!choice)
        return NoMoveLeft();
    const Cell cell = choice->cell;
    // The move choice promises an empty playable cell; never pass anything
    // else on to the manager as a move.
    if (!position_.IsPlayable(cell) || position_.IsOccupied(cell))
        return "ERROR the move choice gave the unusable cell " + CellText(cell);
    position_.Place(cell, kEngineSide);
    return CellText(cell);
}

} // namespace quinarelle
