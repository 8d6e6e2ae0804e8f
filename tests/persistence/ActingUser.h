#pragma once

#include <QFile>
#include <QString>

// For the file store's folders; the registry tests provoke their failures
// otherwise.
#ifndef Q_OS_WIN

#include <sys/types.h>
#include <unistd.h>

// Permissions do not hold for root: as root, a test acts as an
// unprivileged user (nobody) on a folder handed to that user, for as long
// as this lives. The folders above it must let that user through.
class ActingUser {
public:
    explicit ActingUser(const QString& folder) {
        if (::geteuid() != 0)
            return;
        const QByteArray path = QFile::encodeName(folder);
        if (::chown(path.constData(), kNobody, kNobody) != 0)
            return;
        switched_ = ::setegid(kNobody) == 0 && ::seteuid(kNobody) == 0;
    }
    ~ActingUser() {
        if (switched_) {
            [[maybe_unused]] const int user = ::seteuid(0);
            [[maybe_unused]] const int group = ::setegid(0);
        }
    }
    ActingUser(const ActingUser&) = delete;
    ActingUser& operator=(const ActingUser&) = delete;

    // Whether permissions now hold for this process.
    bool Ready() const { return ::geteuid() != 0; }

private:
    static constexpr uid_t kNobody = 65534;
    bool switched_ = false;
};

#endif // Q_OS_WIN
