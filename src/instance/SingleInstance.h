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
// live in a private folder beside the settings. On Windows they are kernel
// objects (a named mutex and a named pipe): nothing on disk.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    // For the user's own settings folder, <config>/Oakhollows.
    SingleInstance();
    explicit SingleInstance(const QString& settingsFolder);
    ~SingleInstance() override;

    // True when this process may run: it holds the lock and listens. Also
    // true when no lock can be made at all (a read-only config folder):
    // the game then runs unguarded rather than not at all. False when
    // another copy runs; it has then been asked to show its window.
    bool Acquire();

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
    std::unique_ptr<InstanceLock> lock_;
    std::unique_ptr<LocalRequestServer> server_;
    QPointer<QWidget> window_;
};
