// The asking side on Unix: blocking in effect, but every wait is bounded by
// the caller's deadline.

#include "LocalRequestChannel.h"
#include "UnixSocket.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <thread>

#include <poll.h>
#include <unistd.h>

using unixsocket::Fd;

namespace {

// Between attempts while nobody listens yet.
constexpr qint64 kRetryPauseMs = 50;
// An answer is one short line; a server that sends more is not ours.
constexpr qsizetype kLongestAnswer = 4096;

bool Connect(int fd, const unixsocket::Address& address, const QDeadlineTimer& deadline) {
    if (::connect(fd, address.Get(), address.length) == 0)
        return true;
    // Interrupted or in progress, the connection goes on by itself; any
    // other error (nobody listens, a full backlog) means trying again later.
    if (errno != EINPROGRESS && errno != EINTR)
        return false;
    if (!unixsocket::WaitFor(fd, POLLOUT, deadline))
        return false;
    int error = 0;
    socklen_t length = sizeof error;
    return ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
}

bool SendAll(int fd, const QByteArray& data, const QDeadlineTimer& deadline) {
    qsizetype sent = 0;
    while (sent < data.size()) {
        const ssize_t count = unixsocket::SendSome(fd, data.constData() + sent, size_t(data.size() - sent));
        if (count >= 0) {
            sent += count;
            continue;
        }
        if (errno == EINTR)
            continue;
        if ((errno == EAGAIN || errno == EWOULDBLOCK) && unixsocket::WaitFor(fd, POLLOUT, deadline))
            continue;
        return false;
    }
    return true;
}

// Up to and with the first line end, or what came before the server closed
// or the deadline passed.
QByteArray ReadLine(int fd, const QDeadlineTimer& deadline) {
    QByteArray received;
    char chunk[256];
    while (received.size() < kLongestAnswer) {
        const qsizetype end = received.indexOf('\n');
        if (end >= 0)
            return received.left(end + 1);
        const ssize_t count = ::read(fd, chunk, sizeof chunk);
        if (count > 0) {
            received.append(chunk, count);
            continue;
        }
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && unixsocket::WaitFor(fd, POLLIN, deadline))
            continue;
        break;
    }
    return received;
}

} // namespace

std::optional<QByteArray> AskLocalServer(const QString& name, const QByteArray& request, int timeoutMs) {
    const std::optional<unixsocket::Address> address = unixsocket::AddressOf(QFile::encodeName(name));
    if (!address)
        return std::nullopt;
    // The running copy may be a moment away from listening (it has just
    // taken the lock), so connecting is tried again until the deadline.
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        const Fd fd = unixsocket::OpenStreamSocket();
        if (!fd.IsOpen())
            return std::nullopt;
        if (Connect(fd.Get(), *address, deadline)) {
            if (!SendAll(fd.Get(), request, deadline))
                return QByteArray();
            return ReadLine(fd.Get(), deadline);
        }
        const qint64 remaining = deadline.remainingTime(); // -1: no deadline
        const qint64 pause = remaining < 0 ? kRetryPauseMs : std::min(kRetryPauseMs, remaining);
        std::this_thread::sleep_for(std::chrono::milliseconds(pause));
    }
    return std::nullopt;
}
