#pragma once

#include "SettingsFile.h"
#include "StoredValues.h"
#include "game/GameSession.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

// The game's per-user settings store: organization "Oakhollows",
// application "Quinarelle" (an INI file under the user's config folder on
// Linux, the registry on Windows). It is read once, at start-up; after that
// each event that changes settings (a counted game, a record, a confirmed
// Options OK, a counter reset, the start-up's creation of missing values)
// is saved in one commit: the file is replaced in one rename, so all of the
// event's values land or none; the registry key gets them in one sync,
// value after value, which the registry does not make one step.
//
// The store never destroys what it cannot read: a file that is malformed,
// or that saving would change beyond the values written, is reported and
// left exactly as it is; and after a start-up load that failed (a value of
// the wrong type too), nothing is written for the rest of the run. A save
// that fails is reported, and the next save writes what the game holds
// then: the latest value of every setting an event has changed since the
// last save that worked, and the whole table of the latest record. Values
// that no event of this run has changed are taken from the store as it is
// at each save, so a hand edit of them is kept; a record makes the stored
// table the one shown, rank by rank, hand edits of it included.
//
// A save never makes a file that the load would refuse (over the size or
// line cap): it is then not written, reported once, and the values wait
// for a save that fits, as after a file the store refuses.
class SettingsStore {
public:
    using ErrorReporter = std::function<void(const QString& message)>;
    using WriteObserver = std::function<void(const QString& name, const QVariant& value)>;
    // One value, typed as the store keeps it.
    using Value = std::pair<QString, QVariant>;

    // The user's native store: on Windows the registry key
    // HKEY_CURRENT_USER\Software\Oakhollows\Quinarelle, elsewhere the INI
    // file QSettings would use for that organization and application.
    SettingsStore();
    // Another store, for tests, never the user's settings: on Windows a
    // location beginning with "HKEY_" is a registry key (its full path);
    // anything else is an INI file at that path.
    explicit SettingsStore(const QString& location);
    ~SettingsStore();

    // Failures are told through this, one message each; the windows show
    // them. Without a reporter they go to the log.
    void SetErrorReporter(ErrorReporter reporter);
    // Told of every value once it is saved, in the order of saving.
    void SetWriteObserver(WriteObserver observer);

    // The read-or-create load: the identification values, then each
    // setting read when present and created with its current value when
    // missing. Everything it creates or rewrites is saved at its end, in
    // one commit; a value that already holds what would be written is left
    // alone. Stops at the first failure (reported) and returns false; the
    // caller sorts the high-score table only after a complete load.
    bool Load(quinarelle::GameSession& session);

    // The values of one event, saved together with whatever earlier saves
    // could not store; a failure is reported with the store's error text.
    // After a failed load they write nothing and report nothing.
    bool Write(const std::vector<Value>& values);
    static Value Integer(const QString& name, std::int32_t value);
    // Stored as the integer 1 or 0.
    static Value Bool(const QString& name, bool value);
    // Stored up to its first NUL.
    static Value String(const QString& name, const QString& value);

    // One value each, as an event of its own.
    bool WriteRegString(const QString& name, const QString& value);
    bool WriteRegInteger(const QString& name, std::int32_t value);
    bool WriteRegBool(const QString& name, bool value);

    // A new record at `rank` of the table in memory: its name and moves,
    // and every other rank whose stored entry differs from this table, so
    // the stored table is the one the player saw; one event. When the save
    // fails, this table (not its ranks one by one) is what a later save
    // writes.
    bool WriteHighScore(const quinarelle::HighScoreTable& table, int rank);

    // False after a failed load: the store then writes nothing.
    bool Saving() const { return saving_; }

    // Where the store lives (the file, or the registry key's full path),
    // for messages and tests.
    QString Location() const { return location_; }

private:
    struct Failure {
        std::optional<IniLines::Fault> fault; // the store was refused unchanged
        QString reason;                       // or saving it failed
    };

    SettingsFile::Read ReadStore() const;
    // Saves values over what the store holds, in one commit, with every
    // rank of `table` whose stored entry differs from it.
    std::optional<Failure> Save(std::vector<Value>& values, const quinarelle::HighScoreTable* table) const;
    bool Commit(const std::vector<Value>& event, const quinarelle::HighScoreTable* table = nullptr);
    // A load that cannot go on: reported with what the player can do, and
    // nothing is saved for the rest of the run.
    bool LoadFailed(const QString& message, bool fileAtFault);
    void ReportFault(const std::vector<Value>& event, const IniLines::Fault& fault);
    void Report(const QString& message) const;

    // The rules for reading values back: typed in the registry, text in a file.
    StoredValues::Typing Typing() const;
    // The translated sentence that names the store's kind: the one for a
    // file or the one for a registry key.
    QString InKind(const char* inFile, const char* inRegistry) const;

    QString location_;
    bool registry_ = false; // location_ is a registry key
    ErrorReporter reporter_;
    WriteObserver observer_;
    bool saving_ = true;
    std::vector<Value> unsaved_;                               // values of events whose save failed
    std::optional<quinarelle::HighScoreTable> unsavedTable_;   // the table of a record whose save failed
    QString reportedFault_;                                    // the file fault last reported, not repeated
    QDateTime started_;                                        // leftovers of earlier runs are older
};
