#pragma once

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>

// A stand-in for the desktop's document opener (xdg-open), first on PATH
// for the life of the object: it records each address it is asked to open
// and ends with the given exit code (xdg-open's 3 or 4: no program for it).
// Without an opener at all (present false), PATH holds no xdg-open.
class FakeOpener {
public:
    explicit FakeOpener(int exitCode = 0, bool present = true);
    ~FakeOpener();

    FakeOpener(const FakeOpener&) = delete;
    FakeOpener& operator=(const FakeOpener&) = delete;

    // The addresses asked for so far, in order.
    QStringList Opened() const;

private:
    QTemporaryDir dir_;
    QByteArray path_;
};
