#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// The local channel between copies of the game: a server that answers one
// fixed request line per connection, and the side that asks. On Unix it is
// a plain stream socket at a path (Qt Network would cost every start a
// dozen more shared libraries for this one socket); on Windows a named pipe.
class LocalRequestServer {
public:
    // Called for each connection that sent exactly the request; what it
    // returns is written back before the connection is closed.
    using Answer = std::function<QByteArray()>;

    LocalRequestServer(QByteArray request, Answer answer);
    ~LocalRequestServer();
    LocalRequestServer(const LocalRequestServer&) = delete;
    LocalRequestServer& operator=(const LocalRequestServer&) = delete;

    // Listens under `name`, first removing whatever is left there: call it
    // only while holding the lock, when that can only be a killed copy's.
    // False when it cannot listen.
    bool Listen(const QString& name);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Connects to the server under `name`, trying again until the deadline
// while nobody listens there yet, sends `request` and returns the answer up
// to and with its first line end (what came, or nothing, when the server
// closed or the deadline passed first). Nothing when no connection could
// be made in time.
std::optional<QByteArray> AskLocalServer(const QString& name, const QByteArray& request, int timeoutMs);
