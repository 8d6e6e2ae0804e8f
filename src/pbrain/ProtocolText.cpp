#include "ProtocolText.h"

namespace quinarelle {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r' || c == '\n';
}

// Long enough for any real coordinate or size, short enough that a quoted
// piece of junk never floods the manager's log.
constexpr std::size_t kMaxQuoted = 40;

// Beyond this a number is out of every range we accept; stop accumulating
// before it could overflow.
constexpr long long kNumberCap = 1'000'000'000;

} // namespace

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string AsciiUpper(std::string_view text) {
    std::string upper(text);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return upper;
}

std::vector<std::string_view> SplitFields(std::string_view text) {
    std::vector<std::string_view> fields;
    for (;;) {
        const auto comma = text.find(',');
        fields.push_back(TrimBlanks(text.substr(0, comma)));
        if (comma == std::string_view::npos)
            return fields;
        text.remove_prefix(comma + 1);
    }
}

std::string Printable(std::string_view text) {
    std::string out;
    for (char c : text.substr(0, kMaxQuoted))
        out += (c >= 0x20 && c <= 0x7e) ? c : '?';
    if (text.size() > kMaxQuoted)
        out += "...";
    return out;
}

std::string CellText(Cell cell) {
    return std::to_string(cell.X) + "," + std::to_string(cell.Y);
}

ParsedNumber ParseNumber(std::string_view text) {
    const std::string_view original = text;
    bool negative = false;
    if (!text.empty() && text.front() == '-') {
        negative = true;
        text.remove_prefix(1);
    }
    if (text.empty())
        return ParseFailure{"'" + Printable(original) + "' is not a number"};
    long long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return ParseFailure{"'" + Printable(original) + "' is not a number"};
        if (value < kNumberCap)
            value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

std::variant<int, ParseFailure> ParseCoordinate(std::string_view text, std::string_view what,
                                                int size) {
    const ParsedNumber number = ParseNumber(text);
    if (const auto* failure = std::get_if<ParseFailure>(&number))
        return ParseFailure{std::string(what) + " " + failure->reason};
    const long long value = std::get<long long>(number);
    if (value < 0 || value >= size)
        return ParseFailure{std::string(what) + " " + Printable(text) + " is outside 0.." +
                            std::to_string(size - 1)};
    return static_cast<int>(value);
}

ParsedCell ParseManagerCell(std::string_view text, int size) {
    const auto fields = SplitFields(text);
    if (fields.size() != 2)
        return ParseFailure{"expected x,y but got '" + Printable(text) + "'"};
    const auto x = ParseCoordinate(fields[0], "x", size);
    if (const auto* failure = std::get_if<ParseFailure>(&x))
        return *failure;
    const auto y = ParseCoordinate(fields[1], "y", size);
    if (const auto* failure = std::get_if<ParseFailure>(&y))
        return *failure;
    return Cell{std::get<int>(x), std::get<int>(y)};
}

} // namespace quinarelle
