// The server side on Unix: a stream socket at a path, served from the event
// loop through socket notifiers, so that no asker can hold up the game.

#include "LocalRequestChannel.h"
#include "UnixSocket.h"

#include <QFile>
#include <QObject>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

using unixsocket::Fd;

namespace {

// A real asker sends its request as soon as it is connected; one that
// sends nothing for this long is let go, so it holds no descriptor for ever.
constexpr int kPeerDeadlineMs = 5000;
// Out of descriptors, accepting is paused for a moment instead of failing
// in a busy loop.
constexpr int kAcceptPauseMs = 100;
constexpr int kBacklog = 16;

// One accepted connection: reads the request, writes the answer, closes.
class Peer : public QObject {
public:
    Peer(Fd fd, const QByteArray& request, const LocalRequestServer::Answer& answer, QObject* parent)
        : QObject(parent), fd_(std::move(fd)), request_(request), answer_(answer),
          readable_(fd_.Get(), QSocketNotifier::Read), writable_(fd_.Get(), QSocketNotifier::Write) {
        writable_.setEnabled(false);
        connect(&readable_, &QSocketNotifier::activated, this, &Peer::Read);
        connect(&writable_, &QSocketNotifier::activated, this, &Peer::Write);
        deadline_.setSingleShot(true);
        connect(&deadline_, &QTimer::timeout, this, &Peer::Close);
        deadline_.start(kPeerDeadlineMs);
    }

private:
    void Read() {
        char chunk[256];
        for (;;) {
            const ssize_t count = ::read(fd_.Get(), chunk, sizeof chunk);
            if (count > 0) {
                received_.append(chunk, count);
                if (!TakeRequest())
                    return;
                continue;
            }
            if (count < 0 && errno == EINTR)
                continue;
            if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
                return;
            Close(); // the peer left before a whole request, or the socket failed
            return;
        }
    }

    // False once reading is over: the request was answered or refused.
    bool TakeRequest() {
        const qsizetype end = received_.indexOf('\n');
        if (end < 0) {
            // Anything that cannot become the request is refused at once.
            if (request_.startsWith(received_))
                return true;
            Close();
            return false;
        }
        if (received_.left(end + 1) != request_) {
            Close();
            return false;
        }
        readable_.setEnabled(false);
        unsent_ = answer_();
        Write();
        return false;
    }

    void Write() {
        while (!unsent_.isEmpty()) {
            const ssize_t count = unixsocket::SendSome(fd_.Get(), unsent_.constData(), size_t(unsent_.size()));
            if (count >= 0) {
                unsent_.remove(0, count);
                continue;
            }
            if (errno == EINTR)
                continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK) {
                writable_.setEnabled(true);
                return;
            }
            break; // the asker has gone
        }
        Close();
    }

    void Close() {
        if (!fd_.IsOpen())
            return;
        // The notifiers let go of the descriptor before it is closed.
        readable_.setEnabled(false);
        writable_.setEnabled(false);
        deadline_.stop();
        fd_.Reset();
        // Possibly called from one of its own notifiers.
        deleteLater();
    }

    Fd fd_; // declared first: closed after the notifiers are gone
    const QByteArray request_;
    const LocalRequestServer::Answer& answer_;
    QSocketNotifier readable_;
    QSocketNotifier writable_;
    QTimer deadline_;
    QByteArray received_;
    QByteArray unsent_;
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

    void Accept() {
        for (;;) {
            Fd fd(::accept(listener.Get(), nullptr, nullptr));
            if (fd.IsOpen()) {
                if (unixsocket::MakeNonBlocking(fd.Get()))
                    new Peer(std::move(fd), request, answer, this); // deletes itself when done, or with this
                continue;
            }
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            if (errno != EAGAIN && errno != EWOULDBLOCK) {
                notifier->setEnabled(false);
                QTimer::singleShot(kAcceptPauseMs, this, [this] { notifier->setEnabled(true); });
            }
            return;
        }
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
    const std::optional<unixsocket::Address> address = unixsocket::AddressOf(path);
    if (!address)
        return false;
    Fd listener = unixsocket::OpenStreamSocket();
    if (!listener.IsOpen())
        return false;
    // Holding the lock, a socket file left under this name is a killed copy's.
    ::unlink(path.constData());
    if (::bind(listener.Get(), address->Get(), address->length) != 0)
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
