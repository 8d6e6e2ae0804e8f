#pragma once

// Small POSIX pieces for the local stream socket between copies of the game.

#include <QByteArray>
#include <QDeadlineTimer>

#include <optional>
#include <utility>

#include <sys/socket.h>
#include <sys/un.h>

namespace unixsocket {

// Owns one file descriptor and closes it.
class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd() { Reset(); }
    Fd(Fd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Fd& operator=(Fd&& other) noexcept;
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;

    int Get() const { return fd_; }
    bool IsOpen() const { return fd_ >= 0; }
    void Reset();

private:
    int fd_;
};

// A socket address with the length that covers its path.
struct Address {
    sockaddr_un address{};
    socklen_t length = 0;

    const sockaddr* Get() const { return reinterpret_cast<const sockaddr*>(&address); }
};

// The address of a socket at `path` (already in the file system's
// encoding); nothing when the path is empty or longer than an address holds.
std::optional<Address> AddressOf(const QByteArray& path);

// A stream socket that never blocks, is not inherited by programs started
// from the game, and raises no SIGPIPE where the system lets a socket say so.
Fd OpenStreamSocket();

// Makes `fd` non-blocking and closed on exec (an accepted socket inherits
// neither everywhere).
bool MakeNonBlocking(int fd);

// Sends with no SIGPIPE: a peer gone before the answer must not end the game.
ssize_t SendSome(int fd, const char* data, size_t size);

// Waits until `fd` is ready for `events` (or has an error or a hang-up for
// the next call to report); false when the deadline passes first.
bool WaitFor(int fd, short events, const QDeadlineTimer& deadline);

} // namespace unixsocket
