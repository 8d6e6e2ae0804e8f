#include "RandomGames.h"

#include "pbrain/ProtocolText.h"

#include <algorithm>
#include <charconv>

RandomGames::Game RandomGames::Play() {
    session_ = quinarelle::ProtocolSession();
    cells_.assign(static_cast<std::size_t>(size_ * size_), kEmpty);
    recent_.clear();
    game_ = Game();
    std::vector<std::string> answers;
    Send("START " + std::to_string(size_), answers);
    if (answers != std::vector<std::string>{"OK"}) {
        Fail("START was not answered OK");
        return game_;
    }
    if (Opening())
        while (OpponentMoves()) {
        }
    return game_;
}

void RandomGames::Fail(const std::string& what) {
    if (game_.failure.empty())
        game_.failure = what + " (after " + std::to_string(game_.answers.size()) + " answers)";
}

std::string RandomGames::CellText(int index) const {
    return std::to_string(index / size_) + "," + std::to_string(index % size_);
}

bool RandomGames::Playable(int x, int y) const {
    return size_ < quinarelle::kLargestBoard || (x >= 1 && y >= 1);
}

// "x,y" on the board, as its index; -1 for anything else.
int RandomGames::ParseCell(std::string_view text) const {
    const auto comma = text.find(',');
    if (comma == std::string_view::npos)
        return -1;
    int x = -1, y = -1;
    const auto xs = text.substr(0, comma), ys = text.substr(comma + 1);
    const auto rx = std::from_chars(xs.data(), xs.data() + xs.size(), x);
    const auto ry = std::from_chars(ys.data(), ys.data() + ys.size(), y);
    if (xs.empty() || ys.empty() || rx.ptr != xs.data() + xs.size() || ry.ptr != ys.data() + ys.size() ||
        x < 0 || y < 0 || x >= size_ || y >= size_ || quinarelle::CellText({x, y}) != text)
        return -1;
    return x * size_ + y;
}

void RandomGames::Send(const std::string& line, std::vector<std::string>& answers) {
    game_.input += line + "\n";
    answers = session_.HandleLine(line);
    game_.answers.insert(game_.answers.end(), answers.begin(), answers.end());
}

bool RandomGames::NoPlayableCell() const {
    for (int i = 0; i < size_ * size_; ++i)
        if (cells_[static_cast<std::size_t>(i)] == kEmpty && Playable(i / size_, i % size_))
            return false;
    return true;
}

bool RandomGames::MakesFive(int index, Cell side) const {
    const int x = index / size_, y = index % size_;
    constexpr int directions[4][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};
    for (const auto& d : directions) {
        int run = 1;
        for (int sign : {-1, 1})
            for (int k = 1;; ++k) {
                const int cx = x + sign * k * d[0], cy = y + sign * k * d[1];
                if (cx < 0 || cy < 0 || cx >= size_ || cy >= size_ ||
                    cells_[static_cast<std::size_t>(cx * size_ + cy)] != side)
                    break;
                ++run;
            }
        if (run >= 5)
            return true;
    }
    return false;
}

bool RandomGames::EngineMoves(const std::string& line) {
    std::vector<std::string> answers;
    Send(line, answers);
    if (answers.size() != 1) {
        Fail("'" + line + "' got " + std::to_string(answers.size()) + " answers");
        return false;
    }
    const std::string& answer = answers[0];
    if (answer.starts_with("ERROR ")) {
        if (!NoPlayableCell())
            Fail("'" + line + "' answered '" + answer + "' with a playable cell left");
        return false;  // the board is full
    }
    const int index = ParseCell(answer);
    if (index < 0 || !Playable(index / size_, index % size_) ||
        cells_[static_cast<std::size_t>(index)] != kEmpty) {
        Fail("'" + line + "' answered the illegal move '" + answer + "'");
        return false;
    }
    cells_[static_cast<std::size_t>(index)] = kEngine;
    recent_.push_back(index);
    ++game_.moves;
    if (MakesFive(index, kEngine)) {
        game_.five = true;
        return false;
    }
    return true;
}

std::optional<int> RandomGames::RandomEmptyCell() {
    // Near the latest stones most of the time, so that lines form.
    for (int attempt = 0; attempt < 20 && !recent_.empty() && Chance(0.7); ++attempt) {
        const int near = recent_[recent_.size() - 1 - std::min<std::size_t>(Uniform(0, 5), recent_.size() - 1)];
        const int x = near / size_ + Uniform(-2, 2), y = near % size_ + Uniform(-2, 2);
        if (x >= 0 && y >= 0 && x < size_ && y < size_ && cells_[static_cast<std::size_t>(x * size_ + y)] == kEmpty)
            return x * size_ + y;
    }
    std::vector<int> empty;
    for (int i = 0; i < size_ * size_; ++i)
        if (cells_[static_cast<std::size_t>(i)] == kEmpty)
            empty.push_back(i);
    if (empty.empty())
        return std::nullopt;
    return empty[static_cast<std::size_t>(Uniform(0, static_cast<int>(empty.size()) - 1))];
}

// The engine's own move for the opponent's side: a second session given
// the position with the sides exchanged.
std::optional<int> RandomGames::MirrorMove() {
    quinarelle::ProtocolSession mirror;
    mirror.HandleLine("START " + std::to_string(size_));
    mirror.HandleLine("BOARD");
    for (int i = 0; i < size_ * size_; ++i) {
        const Cell cell = cells_[static_cast<std::size_t>(i)];
        if (cell != kEmpty)
            mirror.HandleLine(CellText(i) + "," + (cell == kEngine ? "2" : cell == kOpponent ? "1" : "3"));
    }
    const auto answers = mirror.HandleLine("DONE");
    if (answers.size() != 1)
        return std::nullopt;
    const int index = ParseCell(answers[0]);
    if (index < 0 || cells_[static_cast<std::size_t>(index)] != kEmpty)
        return std::nullopt;
    return index;
}

bool RandomGames::OpponentMoves() {
    std::optional<int> index = Chance(0.9) ? MirrorMove() : std::nullopt;
    if (!index)
        index = RandomEmptyCell();
    if (!index)
        return false;  // the board is full
    cells_[static_cast<std::size_t>(*index)] = kOpponent;
    recent_.push_back(*index);
    if (MakesFive(*index, kOpponent)) {
        game_.five = true;
        // The engine still answers the move: the manager, not the engine, ends the game.
        EngineMoves("TURN " + CellText(*index));
        return false;
    }
    return EngineMoves("TURN " + CellText(*index));
}

bool RandomGames::Opening() {
    switch (Uniform(0, 4)) {
    case 0:
        return EngineMoves("BEGIN");
    case 1:
        return OpponentMoves();
    case 2: {
        // A position given whole: a few stones and field-3 cells, now and
        // then a board mostly closed, so that it fills up soon.
        std::vector<std::string> answers;
        Send("BOARD", answers);
        const int closed = Chance(0.2) ? Uniform(size_ * size_ / 3, size_ * size_ * 9 / 10) : Uniform(0, 8);
        const int stones = Uniform(0, 6);
        for (int i = 0; i < closed + stones; ++i) {
            const auto index = RandomEmptyCell();
            if (!index)
                break;
            const Cell cell = i < closed ? kClosed : Chance(0.5) ? kEngine : kOpponent;
            cells_[static_cast<std::size_t>(*index)] = cell;
            Send(CellText(*index) + "," + (cell == kEngine ? "1" : cell == kOpponent ? "2" : "3"), answers);
            if (cell != kClosed)
                recent_.push_back(*index);
        }
        return EngineMoves("DONE");
    }
    default: {
        // Swap2: the engine's three stones, or three given to it.
        std::vector<std::string> answers;
        Send("SWAP2BOARD", answers);
        const bool given = Chance(0.5);
        std::vector<int> stones;
        if (given) {
            const int centre = (size_ / 2) * size_ + size_ / 2;
            recent_.push_back(centre);
            for (int i = 0; i < 3; ++i)
                if (const auto index = RandomEmptyCell()) {
                    stones.push_back(*index);
                    cells_[static_cast<std::size_t>(*index)] = i == 1 ? kOpponent : kEngine;  // black for now
                    Send(CellText(*index), answers);
                }
            recent_.clear();
        }
        Send("DONE", answers);
        if (answers.size() != 1) {
            Fail("SWAP2BOARD got " + std::to_string(answers.size()) + " answers");
            return false;
        }
        const std::string answer = answers[0];
        std::vector<int> placed;
        for (std::size_t from = 0; from <= answer.size();) {
            const auto blank = std::min(answer.find(' ', from), answer.size());
            placed.push_back(ParseCell(std::string_view(answer).substr(from, blank - from)));
            from = blank + 1;
        }
        const bool legal = std::ranges::all_of(placed, [&](int index) {
            return index >= 0 && Playable(index / size_, index % size_) &&
                   cells_[static_cast<std::size_t>(index)] == kEmpty;
        });
        if (given && answer == "SWAP")
            return true;  // the engine holds black as given
        if (given && placed.size() == 1 && legal) {
            // The engine keeps white: the stones change sides.
            for (int index : stones)
                cells_[static_cast<std::size_t>(index)] =
                    cells_[static_cast<std::size_t>(index)] == kEngine ? kOpponent : kEngine;
            cells_[static_cast<std::size_t>(placed[0])] = kEngine;
            recent_ = stones;
            recent_.push_back(placed[0]);
            ++game_.moves;
            return true;
        }
        if (!given && placed.size() == 3 && legal && placed[0] != placed[1] && placed[1] != placed[2] &&
            placed[0] != placed[2]) {
            // The engine holds black, the first and third stones.
            for (int i = 0; i < 3; ++i)
                cells_[static_cast<std::size_t>(placed[static_cast<std::size_t>(i)])] = i == 1 ? kOpponent : kEngine;
            recent_ = placed;
            game_.moves += 2;
            return true;
        }
        Fail("SWAP2BOARD answered '" + answer + "'");
        return false;
    }
    }
}
