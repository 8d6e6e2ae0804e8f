#include "SingleInstance.h"
#include "InstanceLock.h"
#include "LocalRequestChannel.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDateTime>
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
// On Windows the settings are in the registry and the names are those of
// kernel objects: the folder is not made there.
QString CanonicalFolder(const QString& settingsFolder) {
#ifdef Q_OS_WIN
    return QDir(settingsFolder).absolutePath();
#else
    QDir().mkpath(settingsFolder);
    const QString canonical = QFileInfo(settingsFolder).canonicalFilePath();
    return canonical.isEmpty() ? QDir(settingsFolder).absolutePath() : canonical;
#endif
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

// Makes `own` a private folder of this user. A folder of ours that nobody
// else could write in is closed to the others; anything else there (a file,
// a link, a pipe, another user's folder, or one that others could have put
// things in) is not used: it is put aside under a name of its own, kept for
// whoever wants to look at it, and a new folder is made in its place.
bool MakePrivateFolder(const QString& own) {
    const QByteArray path = QFile::encodeName(own);
    ::mkdir(path.constData(), 0700);
    struct stat info {};
    if (::lstat(path.constData(), &info) != 0)
        return false;
    if (S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & 022) == 0) {
        if ((info.st_mode & 077) != 0 && ::chmod(path.constData(), 0700) != 0)
            return false;
        return IsPrivateFolder(own);
    }
    const QByteArray aside = path + ".untrusted-" + QByteArray::number(QCoreApplication::applicationPid()) + '-' +
                             QByteArray::number(QDateTime::currentMSecsSinceEpoch());
    if (::rename(path.constData(), aside.constData()) != 0)
        return false;
    return ::mkdir(path.constData(), 0700) == 0 && IsPrivateFolder(own);
}

// Where the lock and the socket live: the user's runtime folder, which is
// private, local to the machine and in memory. When the system gives none
// that is fit (no XDG_RUNTIME_DIR, and Qt's stand-in in the shared
// temporary folder taken by somebody else), a private folder of the
// game's own beside the settings; never a shared folder.
QString RuntimeFolder(const QString& canonicalSettingsFolder) {
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty()) {
        const QString canonical = QFileInfo(runtime).canonicalFilePath();
        if (!canonical.isEmpty() && IsPrivateFolder(canonical))
            return canonical;
    }
    const QString own = canonicalSettingsFolder + QStringLiteral("/.runtime");
    return MakePrivateFolder(own) ? own : QString();
}
#endif

// The lock file's folder; none on Windows, where the lock is a mutex.
QString LockFolder(const QString& canonicalSettingsFolder) {
#ifdef Q_OS_WIN
    Q_UNUSED(canonicalSettingsFolder)
    return {};
#else
    return RuntimeFolder(canonicalSettingsFolder);
#endif
}

QString Unguarded(const QString& cause) {
    //: %1 why, a clause ("its lock file ... cannot be created (permission
    //: denied)").
    return QCoreApplication::translate("SingleInstance",
                                       "Quinarelle cannot make sure that only one copy of it runs: %1. It runs without "
                                       "that check, so a copy started while this one runs would run as well, on the "
                                       "same settings.")
        .arg(cause);
}

} // namespace

SingleInstance::SingleInstance() : SingleInstance(UserSettingsFolder()) {}

SingleInstance::SingleInstance(const QString& settingsFolder)
    : serverName_(ServerName(settingsFolder)), lock_(LockFor(settingsFolder)) {
#ifndef Q_OS_WIN
    if (lock_->Path().isEmpty())
        problem_ = Unguarded(QCoreApplication::translate("SingleInstance",
                                                         "no private folder can be had for its lock (%1 cannot be "
                                                         "made one)")
                                 .arg(QDir::toNativeSeparators(CanonicalFolder(settingsFolder) +
                                                               QStringLiteral("/.runtime"))));
#endif
}

SingleInstance::~SingleInstance() = default;

std::unique_ptr<InstanceLock> SingleInstance::LockFor(const QString& settingsFolder) {
    const QString canonical = CanonicalFolder(settingsFolder);
    return std::make_unique<InstanceLock>(LockFolder(canonical), NameFor(canonical));
}

QString SingleInstance::LockPath(const QString& settingsFolder) { return LockFor(settingsFolder)->Path(); }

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
    switch (lock_->TryTake()) {
    case InstanceLock::Outcome::Unavailable:
        // Whatever cannot be trusted, the game runs unguarded rather than
        // not at all, and says so.
        if (problem_.isEmpty())
            problem_ = Unguarded(lock_->Why());
        return true;
    case InstanceLock::Outcome::Taken:
        Listen();
        return true;
    case InstanceLock::Outcome::Held:
        break;
    }
    if (!AskToShow(serverName_, 3000).isEmpty())
        return false;
    // Locked, yet nobody answers: no copy runs behind the lock (its process
    // id has gone to another process of the same name), or that copy could
    // not listen. Running beats refusing to start at all.
    if (lock_->TakeOverStale()) {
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
