// The lock on Windows: a named mutex in the session's namespace ("Local\"),
// closed at exit and by Windows when the process dies.

#include "InstanceLock.h"

#include <QCoreApplication>

#include <windows.h>

struct InstanceLock::Impl {
    std::wstring name;
    HANDLE mutex = nullptr;
};

InstanceLock::InstanceLock(const QString&, const QString& name) : impl_(std::make_unique<Impl>()) {
    impl_->name = (QStringLiteral("Local\\") + name).toStdWString();
}

InstanceLock::~InstanceLock() {
    if (impl_->mutex)
        ::CloseHandle(impl_->mutex);
}

InstanceLock::Outcome InstanceLock::TryTake() {
    if (impl_->mutex)
        return Outcome::Taken;
    HANDLE mutex = ::CreateMutexW(nullptr, FALSE, impl_->name.c_str());
    if (!mutex) {
        // Denied: a copy started with other rights (elevated) holds it.
        // Anything else (a name taken by another kind of object): the game
        // runs unguarded rather than not at all.
        const DWORD error = ::GetLastError();
        if (error == ERROR_ACCESS_DENIED)
            return Outcome::Held;
        why_ = QCoreApplication::translate("SingleInstance", "Windows refused its lock (error %1)").arg(error);
        return Outcome::Unavailable;
    }
    if (::GetLastError() == ERROR_ALREADY_EXISTS) {
        ::CloseHandle(mutex);
        return Outcome::Held;
    }
    impl_->mutex = mutex;
    return Outcome::Taken;
}

// The mutex lives exactly as long as a process holds it: one that exists
// has a live holder.
bool InstanceLock::TakeOverStale() { return TryTake() == Outcome::Taken; }

QString InstanceLock::Path() const { return {}; }

QString InstanceLock::Why() const { return why_; }
