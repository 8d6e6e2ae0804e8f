// The lock on Unix: a lock file (Qt's QLockFile).

#include "InstanceLock.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>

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
    if (impl_->file.tryLock(0))
        return Outcome::Taken;
    return impl_->file.error() == QLockFile::LockFailedError ? Outcome::Held : Outcome::Unavailable;
}

bool InstanceLock::TakeOverStale() { return impl_->file.removeStaleLockFile() && impl_->file.tryLock(0); }

QString InstanceLock::Path() const { return impl_->path; }
