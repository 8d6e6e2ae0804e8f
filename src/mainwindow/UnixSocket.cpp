#include "UnixSocket.h"

#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace unixsocket {

Fd& Fd::operator=(Fd&& other) noexcept {
    if (this != &other) {
        Reset();
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

void Fd::Reset() {
    // Not retried on EINTR: the descriptor is released either way.
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

std::optional<Address> AddressOf(const QByteArray& path) {
    Address result;
    result.address.sun_family = AF_UNIX;
    // The path and its terminating zero must fit; a shortened path would
    // name another file.
    if (path.isEmpty() || path.contains('\0') || size_t(path.size()) >= sizeof(result.address.sun_path))
        return std::nullopt;
    std::memcpy(result.address.sun_path, path.constData(), size_t(path.size()));
    result.length = socklen_t(offsetof(sockaddr_un, sun_path) + size_t(path.size()) + 1);
    return result;
}

bool MakeNonBlocking(int fd) {
    const int descriptorFlags = ::fcntl(fd, F_GETFD);
    const int statusFlags = ::fcntl(fd, F_GETFL);
    return descriptorFlags >= 0 && statusFlags >= 0 && ::fcntl(fd, F_SETFD, descriptorFlags | FD_CLOEXEC) == 0 &&
           ::fcntl(fd, F_SETFL, statusFlags | O_NONBLOCK) == 0;
}

Fd OpenStreamSocket() {
    Fd fd(::socket(AF_UNIX, SOCK_STREAM, 0));
    if (!fd.IsOpen() || !MakeNonBlocking(fd.Get()))
        return Fd();
#ifdef SO_NOSIGPIPE
    const int on = 1;
    ::setsockopt(fd.Get(), SOL_SOCKET, SO_NOSIGPIPE, &on, sizeof on);
#endif
    return fd;
}

ssize_t SendSome(int fd, const char* data, size_t size) {
#ifdef MSG_NOSIGNAL
    return ::send(fd, data, size, MSG_NOSIGNAL);
#else
    return ::send(fd, data, size, 0);
#endif
}

bool WaitFor(int fd, short events, const QDeadlineTimer& deadline) {
    for (;;) {
        pollfd entry{fd, events, 0};
        const qint64 remaining = deadline.remainingTime(); // -1: no deadline
        const int ready = ::poll(&entry, 1, remaining > INT_MAX ? INT_MAX : int(remaining));
        if (ready > 0)
            return true;
        if (ready == 0 || errno != EINTR)
            return false;
    }
}

} // namespace unixsocket
