// libFuzzer entry for the engine's protocol: the input is a byte stream as
// a manager would pipe it. Aborts on an answer the protocol does not allow
// or a move onto an occupied or off-field cell; the sanitizers catch the rest.

#include "pbrain/LineSplitter.h"
#include "pbrain/ProtocolSession.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

using namespace quinarelle;

bool IsMove(std::string_view answer, Cell& cell) {
    const auto comma = answer.find(',');
    if (comma == std::string_view::npos || comma == 0 || comma > 2 || answer.size() - comma - 1 == 0 ||
        answer.size() - comma - 1 > 2)
        return false;
    int values[2] = {0, 0};
    std::string_view parts[2] = {answer.substr(0, comma), answer.substr(comma + 1)};
    for (int i = 0; i < 2; ++i)
        for (char c : parts[i]) {
            if (c < '0' || c > '9')
                return false;
            values[i] = values[i] * 10 + (c - '0');
        }
    cell = {values[0], values[1]};
    return true;
}

void CheckMove(const ProtocolSession& session, const EnginePosition& before, bool replacedPosition,
               std::string_view text, CellState side) {
    Cell cell;
    if (!IsMove(text, cell) || !session.Position().IsPlayable(cell) ||
        (!replacedPosition && before.IsOccupied(cell)) || session.Position().At(cell) != side)
        std::abort();
}

void Check(const ProtocolSession& session, const EnginePosition& before, bool replacedPosition,
           std::string_view answer) {
    for (char c : answer)
        if (c < 0x20 || c > 0x7e)
            std::abort();
    if (answer == "OK" || answer == "SWAP" || answer.starts_with("ERROR ") ||
        answer.starts_with("UNKNOWN ") || answer.starts_with("name=\"Quinarelle\""))
        return;
    // A move, or the three stones of a Swap2 opening, after which the
    // engine holds black: the first and third.
    const bool three = std::ranges::count(answer, ' ') == 2;
    int index = 0;
    for (std::size_t from = 0; from <= answer.size(); ++index) {
        const auto blank = std::min(answer.find(' ', from), answer.size());
        CheckMove(session, before, replacedPosition, answer.substr(from, blank - from),
                  three && index == 1 ? kOpponentSide : kEngineSide);
        from = blank + 1;
    }
    if (index != 1 && !three)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ProtocolSession session;
    LineSplitter splitter(ProtocolSession::kMaxLineLength);
    auto lines = splitter.Feed({reinterpret_cast<const char*>(data), size});
    if (auto last = splitter.Finish())
        lines.push_back(*last);
    for (const auto& line : lines) {
        const EnginePosition before = session.Position();
        const bool replacedPosition = session.InBoardBlock();
        const auto answers = session.HandleLine(line);
        if (answers.size() > 2)
            std::abort();
        for (const auto& answer : answers)
            Check(session, before, replacedPosition, answer);
        if (session.Finished())
            break;
    }
    return 0;
}
