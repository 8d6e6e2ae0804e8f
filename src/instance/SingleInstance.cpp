#include "SingleInstance.h"
#include "LocalRequestChannel.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QWidget>

namespace {

const QByteArray kShowRequest = QByteArrayLiteral("show\n");

QString UserSettingsFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Oakhollows");
}

// "Quinarelle-" and a digest of the settings folder.
QString NameFor(const QString& settingsFolder) {
    const QByteArray digest = QCryptographicHash::hash(QDir(settingsFolder).absolutePath().toUtf8(),
                                                       QCryptographicHash::Sha1)
                                  .toHex();
    return QStringLiteral("Quinarelle-") + QString::fromLatin1(digest.left(16));
}

} // namespace

SingleInstance::SingleInstance() : SingleInstance(UserSettingsFolder()) {}

SingleInstance::SingleInstance(const QString& settingsFolder)
    : serverName_(ServerName(settingsFolder)), lock_(LockPath(settingsFolder)) {
    // The game holds the lock for its whole run: only a lock whose process
    // is gone counts as stale, never one that is merely old.
    lock_.setStaleLockTime(0);
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::LockPath(const QString& settingsFolder) {
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + QLatin1Char('/') +
           NameFor(settingsFolder) + QStringLiteral(".lock");
}

QString SingleInstance::ServerName(const QString& settingsFolder) {
#ifdef Q_OS_WIN
    return NameFor(settingsFolder); // a named pipe
#else
    // Beside the lock, not in the shared temporary folder: a killed copy's
    // socket file then stays in the user's private runtime folder.
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + QLatin1Char('/') +
           NameFor(settingsFolder) + QStringLiteral(".socket");
#endif
}

bool SingleInstance::Acquire() {
    QDir().mkpath(QFileInfo(lock_.fileName()).absolutePath());
    if (lock_.tryLock(0)) {
        Listen();
        return true;
    }
    if (lock_.error() != QLockFile::LockFailedError)
        return true;
    if (!AskToShow(serverName_, 3000).isEmpty())
        return false;
    // Locked, yet nobody answers: no copy runs behind the lock (its process
    // id has gone to another process of the same name), or that copy could
    // not listen. Running beats refusing to start at all.
    if (lock_.removeStaleLockFile() && lock_.tryLock(0)) {
        Listen();
        return true;
    }
    return false;
}

void SingleInstance::Listen() {
    server_ = std::make_unique<LocalRequestServer>(kShowRequest, [this] { return Show(); });
    // When it cannot listen (say, a path too long for a socket) the game
    // still runs, holding the lock: a second start then waits out its
    // question and leaves.
    server_->Listen(serverName_);
}

QByteArray SingleInstance::Show() {
    if (window_) {
        if (window_->isMinimized())
            window_->showNormal();
        window_->raise();
        window_->activateWindow();
    }
    // A dialog open on the window, or the start-up error box before there
    // is a window, comes to the front as well.
    if (QWidget* modal = QApplication::activeModalWidget()) {
        modal->raise();
        modal->activateWindow();
    }
    return window_ && window_->isVisible() ? QByteArrayLiteral("shown\n") : QByteArrayLiteral("starting\n");
}

QByteArray SingleInstance::AskToShow(const QString& serverName, int timeoutMs) {
    const std::optional<QByteArray> reply = AskLocalServer(serverName, kShowRequest, timeoutMs);
    if (!reply)
        return {};
    const QByteArray answer = reply->trimmed();
    return answer.isEmpty() ? QByteArrayLiteral("no answer") : answer;
}
