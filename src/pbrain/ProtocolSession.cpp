#include "ProtocolSession.h"

#include "ProtocolText.h"
#include "opponent/MoveChoice.h"

#include "game/ProductInfo.h"

#include <array>
#include <iterator>

namespace quinarelle {

namespace {

std::string AboutText() {
    std::string text;
    for (const char* part : {"name=\"", product::kName, "\", version=\"", product::kVersion, "\", author=\"",
                             product::kMaker, "\""})
        text += part;
    return text;
}
constexpr std::string_view kNotStarted = "ERROR no game started: send START 20 first";

constexpr std::array<std::string_view, 10> kCommandWords = {
    "START", "BEGIN", "TURN", "BOARD", "DONE", "RESTART", "TAKEBACK", "INFO", "ABOUT", "END"};

bool IsCommandWord(std::string_view word) {
    for (std::string_view known : kCommandWords)
        if (word == known)
            return true;
    return false;
}

std::string CellText(Cell cell) {
    return std::to_string(cell.X) + "," + std::to_string(cell.Y);
}

std::vector<std::string> Error(std::string_view reason) {
    return {"ERROR " + std::string(reason)};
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

    if (!block_)
        return HandleCommand(word, spelled, arguments);

    if (word == "DONE")
        return FinishBoardBlock(arguments);
    if (word == "END") {
        block_.reset();
        finished_ = true;
        return {};
    }
    if (IsCommandWord(word)) {
        block_.reset();
        auto answers = Error("BOARD block ended by " + word + " before DONE; position unchanged");
        auto more = HandleCommand(word, spelled, arguments);
        answers.insert(answers.end(), std::make_move_iterator(more.begin()),
                       std::make_move_iterator(more.end()));
        return answers;
    }
    HandleBoardLine(text);
    return {};
}

std::vector<std::string> ProtocolSession::HandleCommand(const std::string& word,
                                                        std::string_view spelled,
                                                        std::string_view arguments) {
    if (word == "START")
        return Start(arguments);
    if (word == "INFO")
        return {};  // no time control or memory limit to honour
    if (word == "ABOUT")
        return {AboutText()};
    if (word == "END") {
        finished_ = true;
        return {};
    }
    if (word == "BOARD") {
        // Refusals of BOARD itself wait for DONE too, so the manager gets
        // exactly one answer for the whole block.
        block_.emplace();
        if (!arguments.empty())
            block_->error = "BOARD takes no arguments";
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

std::vector<std::string> ProtocolSession::Start(std::string_view arguments) {
    if (arguments.empty())
        return Error("START needs the board size: START 20");
    const ParsedNumber size = ParseNumber(arguments);
    if (const auto* failure = std::get_if<ParseFailure>(&size))
        return Error("board size " + failure->reason);
    if (std::get<long long>(size) != kManagerBoardSize)
        return Error("only a 20x20 board is supported, not " + Printable(arguments));
    started_ = true;
    position_.Clear();
    return {"OK"};
}

std::vector<std::string> ProtocolSession::Turn(std::string_view arguments) {
    const ParsedCell parsed = ParseManagerCell(arguments);
    if (const auto* failure = std::get_if<ParseFailure>(&parsed))
        return Error("TURN " + failure->reason);
    const Cell cell = std::get<Cell>(parsed);
    if (position_.IsOccupied(cell))
        return Error("cell " + CellText(cell) + " is already occupied");
    position_.Place(cell, kOpponentSide);
    return {EngineMove()};
}

std::vector<std::string> ProtocolSession::Takeback(std::string_view arguments) {
    const ParsedCell parsed = ParseManagerCell(arguments);
    if (const auto* failure = std::get_if<ParseFailure>(&parsed))
        return Error("TAKEBACK " + failure->reason);
    const Cell cell = std::get<Cell>(parsed);
    if (!position_.Remove(cell))
        return Error("no stone at " + CellText(cell) + " to take back");
    return {"OK"};
}

void ProtocolSession::HandleBoardLine(std::string_view line) {
    if (block_->error)
        return;  // the block is refused already; the first reason is the one reported
    // Built only for a refused line: a block has hundreds of good ones.
    const auto where = [line] { return "BOARD line '" + Printable(line) + "': "; };
    const auto fields = SplitFields(line);
    if (fields.size() != 3) {
        block_->error = where() + "expected x,y,field";
        return;
    }
    const auto x = ParseCoordinate(fields[0], "x");
    const auto y = ParseCoordinate(fields[1], "y");
    const ParsedNumber owner = ParseNumber(fields[2]);
    for (const auto* failure : {std::get_if<ParseFailure>(&x), std::get_if<ParseFailure>(&y)}) {
        if (failure) {
            block_->error = where() + failure->reason;
            return;
        }
    }
    const auto* ownerValue = std::get_if<long long>(&owner);
    if (!ownerValue || *ownerValue < 1 || *ownerValue > 3) {
        block_->error = where() + "field must be 1, 2 or 3";
        return;
    }
    if (*ownerValue == 3)
        return;  // a winning-line mark some managers send; nothing to place

    const Cell cell{std::get<int>(x), std::get<int>(y)};
    const std::size_t index = static_cast<std::size_t>(cell.X * kManagerBoardSize + cell.Y);
    if (block_->listed.test(index)) {
        block_->error = where() + "cell " + CellText(cell) + " is listed twice";
        return;
    }
    block_->listed.set(index);
    block_->stones.push_back({cell, *ownerValue == 1 ? kEngineSide : kOpponentSide});
}

std::vector<std::string> ProtocolSession::FinishBoardBlock(std::string_view arguments) {
    BoardBlock block = std::move(*block_);
    block_.reset();
    if (!started_)
        return {std::string(kNotStarted)};
    if (!block.error && !arguments.empty())
        block.error = "DONE takes no arguments";
    if (block.error)
        return Error(*block.error + "; position unchanged");

    position_.Clear();
    for (const PlacedStone& stone : block.stones)
        position_.Place(stone.cell, stone.side);
    return {EngineMove()};
}

std::string ProtocolSession::EngineMove() {
    const auto choice = ChooseComputerMove(position_.FieldBoard(), position_.Context());
    if (!choice)
        return "ERROR no empty cell left on the field (1..19 both ways): no move to make";
    const Cell cell = choice->cell;
    // The move choice promises an empty field cell; never pass anything
    // else on to the manager as a move.
    if (!Board::InField(cell.X, cell.Y) || position_.IsOccupied(cell))
        return "ERROR the move choice gave the unusable cell " + CellText(cell);
    position_.Place(cell, kEngineSide);
    return CellText(cell);
}

} // namespace quinarelle
