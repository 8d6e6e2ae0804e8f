#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

class InstanceLock;
class LocalRequestServer;

// One copy of the game per account. The first copy holds a lock
// (InstanceLock) for as long as it runs and listens on a local socket; a
// second start finds the lock, asks the running copy through the socket to
// bring its window to the front, and leaves without touching the store. A
// lock left by a killed copy is stale (its process is gone) and is taken
// over.
//
// Both are named after one settings folder, its links resolved, so copies
// on other settings (tests) do not meet and one folder reached by two paths
// is one. On Unix they live in the user's runtime folder, which is private,
// local to the machine like the socket, and in memory: taking the lock
// costs no wait for the disk. Without a runtime folder fit for them, they
// live in a private folder beside the settings, <settings>/.runtime: one
// that is not private is made so (ours, and nobody else could write in it)
// or put aside under another name and made anew, never used as it is. On
// Windows they are kernel objects (a named mutex and a named pipe): nothing
// on disk.
//
// What it cannot trust (no private folder, something other than a lock
// file at the lock's path, a lock it may not create) it does not touch:
// the game then runs without the guard, and Problem() says why, for the
// windows to show.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    // For the user's own settings folder, <config>/Oakhollows.
    SingleInstance();
    explicit SingleInstance(const QString& settingsFolder);
    ~SingleInstance() override;

    // True when this process may run: it holds the lock and listens. Also
    // true when no lock can be used at all (see Problem()): the game then
    // runs unguarded rather than not at all. False when another copy runs;
    // it has then been asked to show its window. Never waits on anything
    // but the running copy's answer.
    bool Acquire();

    // Why Acquire() let the game run without the guard, as a message for
    // the player; empty when the guard holds (or another copy runs).
    QString Problem() const { return problem_; }

    // The window to bring to the front when another start asks.
    void SetWindow(QWidget* window) { window_ = window; }

    // Empty when no private folder can be had for them, and on Windows.
    static QString LockPath(const QString& settingsFolder);
    // The local socket's name (its path on Unix).
    static QString ServerName(const QString& settingsFolder);
    // What a running copy answers: "shown" when its window is up.
    static QByteArray AskToShow(const QString& serverName, int timeoutMs);

private:
    static std::unique_ptr<InstanceLock> LockFor(const QString& settingsFolder);
    void Listen();
    // Brings the window forward; what to answer the asking start.
    QByteArray Show();

    QString serverName_;
    QString problem_;
    std::unique_ptr<InstanceLock> lock_;
    std::unique_ptr<LocalRequestServer> server_;
    QPointer<QWidget> window_;
};
