#pragma once

#include "game/CellState.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quinarelle {

// Small text helpers for the manager protocol. A manager's lines are plain
// ASCII; anything else is treated as ordinary bytes that match nothing.

std::string_view TrimBlanks(std::string_view text);

// Upper-cases ASCII letters only, so stray bytes pass through unchanged.
std::string AsciiUpper(std::string_view text);

// The fields between commas, each trimmed of blanks.
std::vector<std::string_view> SplitFields(std::string_view text);

// How a quoted piece of input appears in an answer: printable ASCII only
// (anything else becomes '?'), cut short with "..." when long, so an answer
// stays one clean line whatever arrived.
std::string Printable(std::string_view text);

// A cell as the manager writes it: "x,y".
std::string CellText(Cell cell);

struct ParseFailure {
    std::string reason;
};

// A decimal number, optionally signed; digits only otherwise.
using ParsedNumber = std::variant<long long, ParseFailure>;
ParsedNumber ParseNumber(std::string_view text);

// "x,y": two numbers, each 0..size-1.
using ParsedCell = std::variant<Cell, ParseFailure>;
ParsedCell ParseManagerCell(std::string_view text, int size);

// One coordinate 0..size-1 out of a field; `what` names it in the reason.
std::variant<int, ParseFailure> ParseCoordinate(std::string_view text, std::string_view what,
                                                int size);

} // namespace quinarelle
