// The lock on Unix: a lock file (Qt's QLockFile), never taken where
// something else than a lock file is in its place.

#include "InstanceLock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>

namespace {

// Why whatever is at the lock's path is no lock file, found without opening
// it (opening a pipe would wait for a writer for good); empty when it is
// one or nothing is there yet.
QString NotALockFile(const QString& path) {
    const QFileInfo info(path);
    const QString shown = QDir::toNativeSeparators(path);
    //: The reasons after "only one copy of it runs:", clauses of their own;
    //: %1 the path.
    if (info.isSymLink())
        return QCoreApplication::translate("SingleInstance", "%1 is a link, not a lock file").arg(shown);
    if (!info.exists())
        return {};
    if (info.isDir())
        return QCoreApplication::translate("SingleInstance", "%1 is a folder, not a lock file").arg(shown);
    if (!info.isFile())
        return QCoreApplication::translate("SingleInstance", "%1 is a pipe, a device or a socket, not a lock file").arg(shown);
    return {};
}

} // namespace

struct InstanceLock::Impl {
    explicit Impl(const QString& path) : path(path), file(path) {
        // The game holds the lock for its whole run: only a lock whose
        // process is gone counts as stale, never one that is merely old.
        file.setStaleLockTime(0);
    }
    const QString path;
    QLockFile file;
};

InstanceLock::InstanceLock(const QString& folder, const QString& name)
    : impl_(std::make_unique<Impl>(folder.isEmpty() ? QString() : folder + QLatin1Char('/') + name +
                                                                      QStringLiteral(".lock"))) {}

InstanceLock::~InstanceLock() = default;

InstanceLock::Outcome InstanceLock::TryTake() {
    if (impl_->path.isEmpty())
        return Outcome::Unavailable;
    QDir().mkpath(QFileInfo(impl_->path).absolutePath());
    why_ = NotALockFile(impl_->path);
    if (!why_.isEmpty())
        return Outcome::Unavailable;
    if (impl_->file.tryLock(0))
        return Outcome::Taken;
    if (impl_->file.error() == QLockFile::LockFailedError)
        return Outcome::Held;
    why_ = (impl_->file.error() == QLockFile::PermissionError
                ? QCoreApplication::translate("SingleInstance", "its lock file %1 cannot be created (permission denied)")
                : QCoreApplication::translate("SingleInstance",
                                              "its lock file %1 cannot be created (an error the system did not name)"))
               .arg(QDir::toNativeSeparators(impl_->path));
    return Outcome::Unavailable;
}

QString InstanceLock::Why() const { return why_; }

bool InstanceLock::TakeOverStale() { return impl_->file.removeStaleLockFile() && impl_->file.tryLock(0); }

QString InstanceLock::Path() const { return impl_->path; }
