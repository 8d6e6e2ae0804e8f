// pbrain-quinarelle: the game's computer opponent behind the gomoku manager
// protocol, on standard input and output.

#include "LineSplitter.h"
#include "ProtocolSession.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

namespace {

using quinarelle::ProtocolSession;

// Writes the answers at once: the manager waits for them before it sends
// anything else. False when the manager has gone away.
bool WriteAnswers(const std::vector<std::string>& answers) {
    std::string out;
    for (const std::string& answer : answers)
        out += answer + '\n';
    std::string_view rest = out;
    while (!rest.empty()) {
        const ssize_t written = ::write(STDOUT_FILENO, rest.data(), rest.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        rest.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

enum class Outcome { KeepReading, Ended, OutputLost };

Outcome Handle(ProtocolSession& session, std::string_view line) {
    if (!WriteAnswers(session.HandleLine(line)))
        return Outcome::OutputLost;
    return session.Finished() ? Outcome::Ended : Outcome::KeepReading;
}

} // namespace

int main() {
    // A closed output pipe should end the engine with a status, not a signal.
    std::signal(SIGPIPE, SIG_IGN);

    ProtocolSession session;
    quinarelle::LineSplitter splitter(ProtocolSession::kMaxLineLength);
    char buffer[4096];
    for (;;) {
        // read() returns whatever has arrived, so a line is handled as soon
        // as its end is here.
        const ssize_t count = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0) {
            // End of input (or an unreadable one): the last line may lack its end.
            if (const auto last = splitter.Finish())
                if (Handle(session, *last) == Outcome::OutputLost)
                    return 1;
            return count == 0 ? 0 : 1;
        }
        for (const std::string& line : splitter.Feed({buffer, static_cast<std::size_t>(count)})) {
            switch (Handle(session, line)) {
            case Outcome::KeepReading:
                break;
            case Outcome::Ended:
                return 0;
            case Outcome::OutputLost:
                std::fputs("pbrain-quinarelle: standard output closed\n", stderr);
                return 1;
            }
        }
    }
}
