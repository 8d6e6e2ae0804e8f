#pragma once

#include "game/GameSession.h"

#include <QString>
#include <QVariant>

#include <cstdint>
#include <functional>
#include <memory>

class QSettings;

// The game's per-user settings store: organization "Oakhollows",
// application "Quinarelle" (the native store of the platform; an INI file
// under the user's config folder on Linux). It is read once at start-up and
// then written value by value, each write a complete open-write-sync.
class SettingsStore {
public:
    using ErrorReporter = std::function<void(const QString& message)>;

    // The user's native store.
    SettingsStore();
    // An INI file at the given path (tests, never the user's settings).
    explicit SettingsStore(const QString& iniPath);

    // Failures are shown through this; by default an error message box.
    void SetErrorReporter(ErrorReporter reporter);

    // The read-or-create load: rewrites the identification values, then
    // reads each setting when present and writes its current value when
    // missing. Stops at the first failure (reported) and returns false; the
    // caller sorts the high-score table only after a complete load.
    bool Load(quinarelle::GameSession& session);

    // One value each; a failure is reported with the store's error text.
    bool WriteRegString(const QString& name, const QString& value);
    bool WriteRegInteger(const QString& name, std::int32_t value);
    bool WriteRegBool(const QString& name, bool value);

    // Where the store lives (the file behind it), for messages and tests.
    QString Location() const;

private:
    std::unique_ptr<QSettings> Open() const;
    // Sets one value on an open store and syncs it; reports a failure.
    bool Put(QSettings& settings, const QString& name, const QVariant& value);
    bool Write(const QString& name, const QVariant& value);
    void Report(const QString& message) const;

    QString iniPath_; // empty: the user's native store
    ErrorReporter reporter_;
};
