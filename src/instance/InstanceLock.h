#pragma once

#include <QString>

#include <memory>

// The lock the running copy holds for its whole run, one per settings
// folder. On Unix a lock file in a private folder: a killed copy's file is
// stale once its process is gone and is taken over. On Windows a named
// mutex of the user's session: Windows ends it with the last process that
// holds it, so nothing is written to disk and nothing outlives a kill.
class InstanceLock {
public:
    enum class Outcome {
        Taken,       // this process holds it now
        Held,        // another copy holds it
        Unavailable, // none can be had (no private folder, no mutex)
    };

    // name: "Quinarelle-<digest>"; folder: where the lock file goes on Unix
    // (empty when there is no private folder), unused on Windows.
    InstanceLock(const QString& folder, const QString& name);
    ~InstanceLock();

    Outcome TryTake();
    // After Unavailable: why, in words for the player (what is at the lock
    // file's path, or what the system refused).
    QString Why() const;
    // After a holder was found not answering: takes the lock when that
    // holder has gone after all (Unix: its process id now belongs to
    // another process). False when a live copy holds it.
    bool TakeOverStale();
    // The lock file; empty on Windows and when none can be had.
    QString Path() const;

private:
    struct Impl;
    QString why_;
    std::unique_ptr<Impl> impl_;
};
