#include "FuzzInput.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {

bool MentionsEnd(const std::string& line) {
    std::string upper = line;
    std::ranges::transform(upper, upper.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return upper.find("END") != std::string::npos;
}

} // namespace

std::string FuzzInput::NextLine(bool allowEnd) {
    for (;;) {
        const int kind = Uniform(0, 999);
        std::string line;
        if (kind < 550)
            line = WellFormed(allowEnd);
        else if (kind < 850)
            line = Mutated(WellFormed(allowEnd));
        else if (kind < 998)
            line = RandomBytes(60);
        else
            line = std::string(static_cast<std::size_t>(Uniform(3000, 20000)), 'A' + Uniform(0, 25));
        if (allowEnd || !MentionsEnd(line))
            return line;
    }
}

std::string FuzzInput::NextLineEnd() {
    static constexpr std::array<const char*, 3> kEnds = {"\n", "\r\n", "\r"};
    return kEnds[static_cast<std::size_t>(Uniform(0, 2))];
}

std::string FuzzInput::Coordinate() {
    // Mostly on the board, sometimes just off it, rarely absurd.
    const int kind = Uniform(0, 99);
    if (kind < 85)
        return std::to_string(Uniform(0, 19));
    if (kind < 95)
        return std::to_string(Uniform(-3, 24));
    return std::to_string(Uniform(0, 1 << 30)) + std::to_string(Uniform(0, 1 << 30));
}

std::string FuzzInput::WellFormed(bool allowEnd) {
    // END is rare so that games get long enough to fill the board.
    if (allowEnd && Uniform(0, 499) == 0)
        return "END";
    const std::string cell = Coordinate() + "," + Coordinate();
    switch (Uniform(0, 14)) {
    case 0: return Uniform(0, 3) ? "START " + std::to_string(Uniform(15, 20)) : "START " + Coordinate();
    case 1: return "BEGIN";
    case 2:
    case 3:
    case 4: return "TURN " + cell;
    case 5: return "BOARD";
    case 6:
    case 7: return cell + "," + std::to_string(Uniform(0, 4));
    case 8: return "DONE";
    case 9: return "TAKEBACK " + cell;
    case 10: return Uniform(0, 4) ? "INFO timeout_turn " + std::to_string(Uniform(0, 100000)) : "RESTART";
    case 11: return "ABOUT";
    case 12: return Uniform(0, 1) ? "SWAP2BOARD" : "YXBOARD";
    case 13: return cell;  // a SWAP2BOARD line
    default: return Uniform(0, 1) ? "SUGGEST" : "RECTSTART 20,20";
    }
}

std::string FuzzInput::Mutated(std::string line) {
    const int mutations = Uniform(1, 3);
    for (int i = 0; i < mutations; ++i) {
        const auto at = static_cast<std::size_t>(Uniform(0, static_cast<int>(line.size())));
        const char byte = static_cast<char>(Uniform(0, 255));
        switch (Uniform(0, 5)) {
        case 0:
            if (at < line.size())
                line[at] = byte;
            break;
        case 1: line.insert(at, 1, byte); break;
        case 2:
            if (at < line.size())
                line.erase(at, 1);
            break;
        case 3: line.insert(at, Uniform(0, 1) ? "," : " "); break;
        case 4: line.insert(at, std::to_string(Uniform(0, 1 << 30)) + "999999999999"); break;
        default:
            if (at < line.size())
                line[at] = static_cast<char>(std::tolower(static_cast<unsigned char>(line[at])));
            break;
        }
    }
    return line;
}

std::string FuzzInput::RandomBytes(std::size_t maxLength) {
    std::string bytes(static_cast<std::size_t>(Uniform(0, static_cast<int>(maxLength))), '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(Uniform(0, 255));
    return bytes;
}
