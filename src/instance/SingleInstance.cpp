#include "SingleInstance.h"
#include "LocalRequestChannel.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QWidget>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

const QByteArray kShowRequest = QByteArrayLiteral("show\n");

QString UserSettingsFolder() {
    // The organization's folder, as the application names it.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') +
           QCoreApplication::organizationName();
}

// The settings folder with every link resolved, so that one folder reached
// by two paths gives one name. A folder that cannot be made keeps its path.
QString CanonicalFolder(const QString& settingsFolder) {
    QDir().mkpath(settingsFolder);
    const QString canonical = QFileInfo(settingsFolder).canonicalFilePath();
    return canonical.isEmpty() ? QDir(settingsFolder).absolutePath() : canonical;
}

// "Quinarelle-" and a digest of the settings folder.
QString NameFor(const QString& canonicalFolder) {
    const QByteArray digest =
        QCryptographicHash::hash(canonicalFolder.toUtf8(), QCryptographicHash::Sha1).toHex();
    return QStringLiteral("Quinarelle-") + QString::fromLatin1(digest.left(16));
}

#ifndef Q_OS_WIN
// A folder only this user can enter: a directory (not a link to one) owned
// by the user, closed to everybody else.
bool IsPrivateFolder(const QString& folder) {
    struct stat info {};
    return ::lstat(QFile::encodeName(folder).constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
           info.st_uid == ::geteuid() && (info.st_mode & 077) == 0;
}
#endif

// Where the lock and the socket live: the user's runtime folder, which is
// private, local to the machine and in memory. When the system gives none
// that is fit (no XDG_RUNTIME_DIR, and Qt's stand-in in the shared
// temporary folder taken by somebody else), a private folder of the
// game's own beside the settings; never a shared folder.
QString RuntimeFolder(const QString& canonicalSettingsFolder) {
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
#ifdef Q_OS_WIN
    Q_UNUSED(canonicalSettingsFolder)
    return runtime;
#else
    if (!runtime.isEmpty()) {
        const QString canonical = QFileInfo(runtime).canonicalFilePath();
        if (!canonical.isEmpty() && IsPrivateFolder(canonical))
            return canonical;
    }
    const QString own = canonicalSettingsFolder + QStringLiteral("/.runtime");
    ::mkdir(QFile::encodeName(own).constData(), 0700);
    return IsPrivateFolder(own) ? own : QString();
#endif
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
    const QString canonical = CanonicalFolder(settingsFolder);
    const QString folder = RuntimeFolder(canonical);
    if (folder.isEmpty())
        return {};
    return folder + QLatin1Char('/') + NameFor(canonical) + QStringLiteral(".lock");
}

QString SingleInstance::ServerName(const QString& settingsFolder) {
    const QString canonical = CanonicalFolder(settingsFolder);
#ifdef Q_OS_WIN
    return NameFor(canonical); // a named pipe
#else
    // Beside the lock, not in the shared temporary folder: a killed copy's
    // socket file then stays in the user's private folder.
    const QString folder = RuntimeFolder(canonical);
    if (folder.isEmpty())
        return {};
    return folder + QLatin1Char('/') + NameFor(canonical) + QStringLiteral(".socket");
#endif
}

bool SingleInstance::Acquire() {
    // No private folder for a lock: the game runs unguarded rather than not
    // at all.
    if (lock_.fileName().isEmpty())
        return true;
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
