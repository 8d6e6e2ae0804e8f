// Both sides on Windows: a named pipe through Qt's local sockets (Qt Network
// is linked only there).

#include "LocalRequestChannel.h"

#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QTimer>

#include <algorithm>

namespace {

// A real asker sends its request as soon as it is connected; one that
// sends nothing for this long is let go.
constexpr int kPeerDeadlineMs = 5000;

} // namespace

struct LocalRequestServer::Impl {
    Impl(QByteArray request, Answer answer) : request(std::move(request)), answer(std::move(answer)) {}

    void AnswerPending() {
        while (QLocalSocket* socket = server.nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            QTimer::singleShot(kPeerDeadlineMs, socket, [socket] { socket->disconnectFromServer(); });
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
                if (!socket->canReadLine())
                    return;
                if (socket->readLine() != request) {
                    socket->disconnectFromServer();
                    return;
                }
                socket->write(answer());
                socket->flush();
                socket->disconnectFromServer();
            });
        }
    }

    const QByteArray request;
    const Answer answer;
    QLocalServer server;
};

LocalRequestServer::LocalRequestServer(QByteArray request, Answer answer)
    : impl_(std::make_unique<Impl>(std::move(request), std::move(answer))) {}

LocalRequestServer::~LocalRequestServer() = default;

bool LocalRequestServer::Listen(const QString& name) {
    impl_->server.setSocketOptions(QLocalServer::UserAccessOption);
    QLocalServer::removeServer(name);
    if (!impl_->server.listen(name))
        return false;
    QObject::connect(&impl_->server, &QLocalServer::newConnection, &impl_->server,
                     [impl = impl_.get()] { impl->AnswerPending(); });
    return true;
}

std::optional<QByteArray> AskLocalServer(const QString& name, const QByteArray& request, int timeoutMs) {
    // The running copy may be a moment away from listening (it has just
    // taken the lock), so connecting is tried again until the deadline.
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        QLocalSocket socket;
        socket.connectToServer(name);
        if (!socket.waitForConnected(static_cast<int>(std::min<qint64>(500, deadline.remainingTime())))) {
            QThread::msleep(50);
            continue;
        }
        socket.write(request);
        socket.waitForBytesWritten(static_cast<int>(deadline.remainingTime()));
        while (!socket.canReadLine() && socket.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) {
        }
        return socket.readLine();
    }
    return std::nullopt;
}
