#include "EngineThroughput.h"

#include "EqualityPositions.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <spawn.h>
#include <sstream>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using namespace quinarelle;

// The engine as a child process on two pipes.
class Engine {
public:
    explicit Engine(const std::string& executable) {
        int toEngine[2], fromEngine[2];
        if (::pipe(toEngine) != 0 || ::pipe(fromEngine) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, toEngine[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, fromEngine[1], STDOUT_FILENO);
        for (int fd : {toEngine[0], toEngine[1], fromEngine[0], fromEngine[1]})
            posix_spawn_file_actions_addclose(&actions, fd);
        char* argv[] = {const_cast<char*>(executable.c_str()), nullptr};
        const bool spawned =
            posix_spawn(&pid_, executable.c_str(), &actions, nullptr, argv, environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
        ::close(toEngine[0]);
        ::close(fromEngine[1]);
        in_ = toEngine[1];
        out_ = fromEngine[0];
        if (!spawned)
            pid_ = -1;
    }

    ~Engine() {
        if (in_ >= 0) {
            Send("END\n");
            ::close(in_);
        }
        if (out_ >= 0)
            ::close(out_);
        if (pid_ > 0)
            ::waitpid(pid_, nullptr, 0);
    }

    bool Running() const { return pid_ > 0; }

    bool Send(std::string_view text) {
        while (!text.empty()) {
            const ssize_t written = ::write(in_, text.data(), text.size());
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                return false;
            text.remove_prefix(static_cast<std::size_t>(written));
        }
        return true;
    }

    std::optional<std::string> ReadLine() {
        for (;;) {
            const auto end = buffer_.find('\n');
            if (end != std::string::npos) {
                std::string line = buffer_.substr(0, end);
                buffer_.erase(0, end + 1);
                return line;
            }
            char chunk[4096];
            const ssize_t count = ::read(out_, chunk, sizeof chunk);
            if (count < 0 && errno == EINTR)
                continue;
            if (count <= 0)
                return std::nullopt;
            buffer_.append(chunk, static_cast<std::size_t>(count));
        }
    }

    // The engine's user and system CPU time so far, in seconds; nothing
    // where /proc does not tell.
    std::optional<double> CpuSeconds() const {
        std::ifstream stat("/proc/" + std::to_string(pid_) + "/stat");
        std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
        const auto name = text.rfind(')');
        if (name == std::string::npos)
            return std::nullopt;
        // After the name: state and 10 more fields, then utime and stime.
        std::istringstream fields(text.substr(name + 2));
        std::string field;
        for (int i = 0; i < 11; ++i)
            fields >> field;
        long long user = 0, system = 0;
        if (!(fields >> user >> system))
            return std::nullopt;
        return double(user + system) / double(::sysconf(_SC_CLK_TCK));
    }

private:
    pid_t pid_ = -1;
    int in_ = -1;
    int out_ = -1;
    std::string buffer_;
};

// Positions from whole games (the engine plays the computer's side, field
// value 1; the opponent's stones are 2), each as a BOARD block. The
// opponent's latest stone is listed last, as a manager would.
std::vector<std::string> GameBoards(std::size_t count) {
    reference::EqualityPositions positions(20240601);
    std::vector<std::string> boards;
    while (boards.size() < count) {
        const reference::Position position = positions.Next();
        if (std::string_view(position.kind) != "game")
            continue;
        const Cell last{position.context.LastX, position.context.LastY};
        std::string block = "BOARD\n";
        for (int x = Board::FieldMin; x <= Board::FieldMax; ++x)
            for (int y = Board::FieldMin; y <= Board::FieldMax; ++y) {
                const CellState stone = position.board(x, y);
                if (stone == csEmpty || Cell{x, y} == last)
                    continue;
                block += std::to_string(x) + "," + std::to_string(y) + "," +
                         (stone == csComputer ? "1" : "2") + "\n";
            }
        block += std::to_string(last.X) + "," + std::to_string(last.Y) + ",2\nDONE\n";
        boards.push_back(std::move(block));
    }
    return boards;
}

} // namespace

void MeasureEngineThroughput(benchmark::State& state, const std::string& executable) {
    static const std::vector<std::string> boards = GameBoards(2000);
    std::signal(SIGPIPE, SIG_IGN);
    Engine engine(executable);
    if (!engine.Running() || !engine.Send("START 20\n") || engine.ReadLine() != "OK") {
        state.SkipWithError(("cannot start " + executable).c_str());
        return;
    }
    const std::optional<double> cpuBefore = engine.CpuSeconds();
    std::size_t next = 0;
    long long positions = 0;
    for (auto _ : state) {
        const std::string& board = boards[next];
        next = (next + 1) % boards.size();
        const std::optional<std::string> answer =
            engine.Send(board) ? engine.ReadLine() : std::nullopt;
        if (!answer || answer->starts_with("ERROR")) {
            state.SkipWithError(("the engine answered: " + answer.value_or("nothing")).c_str());
            return;
        }
        ++positions;
    }
    const std::optional<double> cpuAfter = engine.CpuSeconds();
    state.SetItemsProcessed(positions);
    if (cpuBefore && cpuAfter && positions > 0)
        state.counters["engine_cpu_us"] = 1e6 * (*cpuAfter - *cpuBefore) / double(positions);
}
