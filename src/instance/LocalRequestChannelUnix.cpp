// Both sides on Unix: a stream socket at a path. The asking side makes
// plain blocking calls, each bounded by the socket's timeouts; the serving
// side is driven by the event loop through socket notifiers, so that no
// asker can hold up the game.

#include "LocalRequestChannel.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QObject>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <utility>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A real asker sends its request as soon as it is connected; one that
// sends nothing for this long is let go, so it holds no slot for long.
constexpr int kPeerDeadlineMs = 2000;
// Connections served at a time; more are closed at once, so that a flood
// of local connections cannot use up the game's descriptors.
constexpr int kMaxPeers = 16;
constexpr int kBacklog = 16;
// Between attempts while nobody listens yet.
constexpr int kRetryPauseMs = 50;
// An answer is one short line; a server that sends more is not ours.
constexpr qsizetype kLongestAnswer = 4096;

// Owns one file descriptor and closes it.
class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd() { Reset(); }
    Fd(Fd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Fd& operator=(Fd&& other) noexcept {
        if (this != &other) {
            Reset();
            fd_ = std::exchange(other.fd_, -1);
        }
        return *this;
    }
    int Get() const { return fd_; }
    bool IsOpen() const { return fd_ >= 0; }
    void Reset() {
        // Not retried on EINTR: the descriptor is released either way.
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_;
};

// The address of a socket at `path`; nothing when the path is empty or
// longer than an address holds (a shortened path would name another file).
bool AddressOf(const QByteArray& path, sockaddr_un& address) {
    address = sockaddr_un{};
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || path.contains('\0') || size_t(path.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    return true;
}

const sockaddr* AsSockaddr(const sockaddr_un& address) {
    return reinterpret_cast<const sockaddr*>(&address);
}

// Bounds every later blocking call on fd (connect and send by the send
// timeout, recv by the receive one).
bool SetTimeouts(int fd, qint64 ms) {
    timeval limit{};
    limit.tv_sec = time_t(ms / 1000);
    limit.tv_usec = suseconds_t((ms % 1000) * 1000);
    if (limit.tv_sec == 0 && limit.tv_usec == 0)
        limit.tv_usec = 1000; // zero would mean no limit at all
    return ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit) == 0 &&
           ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit) == 0;
}

// One accepted connection: reads the request, writes the answer, closes.
class Peer : public QObject {
public:
    Peer(Fd fd, const QByteArray& request, const LocalRequestServer::Answer& answer, QObject* parent)
        : QObject(parent), fd_(std::move(fd)), request_(request), answer_(answer),
          readable_(fd_.Get(), QSocketNotifier::Read) {
        connect(&readable_, &QSocketNotifier::activated, this, &Peer::Read);
        deadline_.setSingleShot(true);
        connect(&deadline_, &QTimer::timeout, this, &Peer::Close);
        deadline_.start(kPeerDeadlineMs);
    }

private:
    // Called when there is something to read: never waits.
    void Read() {
        char chunk[256];
        const ssize_t count = ::recv(fd_.Get(), chunk, sizeof chunk, MSG_DONTWAIT);
        if (count < 0 && (errno == EINTR || errno == EAGAIN))
            return; // the notifier calls again
        if (count <= 0) {
            Close(); // the peer left before a whole request, or the socket failed
            return;
        }
        received_.append(chunk, count);
        const qsizetype end = received_.indexOf('\n');
        // Anything that cannot become the request is refused at once.
        if (end < 0 ? !request_.startsWith(received_) : received_.left(end + 1) != request_) {
            Close();
            return;
        }
        if (end < 0)
            return;
        const QByteArray answer = answer_();
        // A short line into an empty socket buffer: the send does not wait,
        // and a peer gone meanwhile raises no SIGPIPE.
        ::send(fd_.Get(), answer.constData(), size_t(answer.size()), MSG_DONTWAIT | MSG_NOSIGNAL);
        Close();
    }

    void Close() {
        if (!fd_.IsOpen())
            return;
        // The notifier lets go of the descriptor before it is closed.
        readable_.setEnabled(false);
        deadline_.stop();
        fd_.Reset();
        // Possibly called from its own notifier.
        deleteLater();
    }

    Fd fd_; // declared first: closed after the notifier is gone
    const QByteArray request_;
    const LocalRequestServer::Answer& answer_;
    QSocketNotifier readable_;
    QTimer deadline_;
    QByteArray received_;
};

} // namespace

struct LocalRequestServer::Impl : QObject {
    Impl(QByteArray request, Answer answer) : request(std::move(request)), answer(std::move(answer)) {}

    ~Impl() override {
        if (!listener.IsOpen())
            return;
        notifier.reset();
        listener.Reset();
        // The file of a socket nobody listens on any more only gets in the way.
        ::unlink(path.constData());
    }

    // One connection per call: the notifier calls again while more wait.
    void Accept() {
        Fd fd(::accept4(listener.Get(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK));
        if (!fd.IsOpen()) {
            // Out of descriptors, accepting pauses for a moment instead of
            // failing in a busy loop.
            if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
                notifier->setEnabled(false);
                QTimer::singleShot(100, this, [this] { notifier->setEnabled(true); });
            }
            return;
        }
        if (findChildren<QObject*>(Qt::FindDirectChildrenOnly).size() >= kMaxPeers)
            return; // closed at once
        new Peer(std::move(fd), request, answer, this); // deletes itself when done, or with this
    }

    const QByteArray request;
    const Answer answer;
    QByteArray path;
    Fd listener; // declared before the notifier: closed after it is gone
    std::unique_ptr<QSocketNotifier> notifier;
};

LocalRequestServer::LocalRequestServer(QByteArray request, Answer answer)
    : impl_(std::make_unique<Impl>(std::move(request), std::move(answer))) {}

LocalRequestServer::~LocalRequestServer() = default;

bool LocalRequestServer::Listen(const QString& name) {
    const QByteArray path = QFile::encodeName(name);
    sockaddr_un address{};
    if (!AddressOf(path, address))
        return false;
    Fd listener(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (!listener.IsOpen())
        return false;
    // Holding the lock, a socket file left under this name is a killed copy's.
    ::unlink(path.constData());
    if (::bind(listener.Get(), AsSockaddr(address), sizeof address) != 0)
        return false;
    // For the owner only, before anyone can connect: nobody can while the
    // socket does not listen yet.
    if (::chmod(path.constData(), S_IRUSR | S_IWUSR) != 0 || ::listen(listener.Get(), kBacklog) != 0) {
        ::unlink(path.constData());
        return false;
    }
    impl_->path = path;
    impl_->listener = std::move(listener);
    impl_->notifier = std::make_unique<QSocketNotifier>(impl_->listener.Get(), QSocketNotifier::Read);
    QObject::connect(impl_->notifier.get(), &QSocketNotifier::activated, impl_.get(), &Impl::Accept);
    return true;
}

std::optional<QByteArray> AskLocalServer(const QString& name, const QByteArray& request, int timeoutMs) {
    sockaddr_un address{};
    if (!AddressOf(QFile::encodeName(name), address))
        return std::nullopt;
    // The running copy may be a moment away from listening (it has just
    // taken the lock), or busy with other askers, so connecting is tried
    // again until the deadline.
    const QDeadlineTimer deadline(timeoutMs);
    std::optional<QByteArray> reply;
    while (!deadline.hasExpired()) {
        Fd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
        if (!fd.IsOpen() || !SetTimeouts(fd.Get(), deadline.remainingTime()))
            return reply;
        if (::connect(fd.Get(), AsSockaddr(address), sizeof address) == 0) {
            QByteArray received;
            if (::send(fd.Get(), request.constData(), size_t(request.size()), MSG_NOSIGNAL) == request.size()) {
                // Up to and with the first line end, or what came before the
                // server closed or the time ran out.
                char chunk[256];
                while (!received.contains('\n') && received.size() < kLongestAnswer) {
                    const ssize_t count = ::recv(fd.Get(), chunk, sizeof chunk, 0);
                    if (count < 0 && errno == EINTR)
                        continue;
                    if (count <= 0)
                        break;
                    received.append(chunk, count);
                }
            }
            const qsizetype end = received.indexOf('\n');
            reply = end >= 0 ? received.left(end + 1) : received;
            if (!reply->isEmpty())
                return reply;
            // Closed unanswered: the server had no slot free just then.
        }
        QThread::msleep(static_cast<unsigned long>(std::clamp<qint64>(deadline.remainingTime(), 0, kRetryPauseMs)));
    }
    return reply;
}
