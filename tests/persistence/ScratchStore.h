#pragma once

#include <QMap>
#include <QTest>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>

#include <memory>

// A throw-away place for a settings store, one for each test that needs
// one: on Windows a fresh registry key below ParentKey() with a random
// name, removed with everything in it when this goes, and the parent with
// it once nothing else is left there; elsewhere a file in a temporary
// folder of its own. Nothing outside it is ever read or written.
// The registry's value types, as RegistryType() gives them.
enum RegistryValueType : long {
    kRegSz = 1,
    kRegExpandSz = 2,
    kRegBinary = 3,
    kRegDword = 4,
    kRegMultiSz = 7,
    kRegQword = 11,
};

// A test of what only a settings file has (its bytes and line forms, its
// folder, its locks, the file system under it) is skipped, saying so, where
// the store is the registry.
#ifdef Q_OS_WIN
#define SKIP_WITHOUT_FILE(why) QSKIP("the registry has no file: " why)
#else
#define SKIP_WITHOUT_FILE(why) static_cast<void>(why)
#endif

// A test of what only the registry has (value types, case-blind names,
// keys) is skipped, saying so, where the store is a file.
#ifdef Q_OS_WIN
#define SKIP_WITHOUT_REGISTRY(why) static_cast<void>(why)
#else
#define SKIP_WITHOUT_REGISTRY(why) QSKIP("the store here is a file, not the registry: " why)
#endif

class ScratchStore {
public:
    ScratchStore();
    ~ScratchStore();
    ScratchStore(const ScratchStore&) = delete;
    ScratchStore& operator=(const ScratchStore&) = delete;

    // Where a SettingsStore is to be opened.
    QString Location() const { return location_; }
    bool IsRegistry() const { return registry_; }

    // Puts values there as another program would, through QSettings: in
    // the registry with their types (an int as REG_DWORD, a qint64 as
    // REG_QWORD, a QString as REG_SZ, a QStringList as REG_MULTI_SZ); in the
    // file as QSettings writes them in an INI file.
    void Put(const QMap<QString, QVariant>& values) const;
    void Remove(const QString& name) const;
    // Registry only: a REG_EXPAND_SZ, which QSettings never writes.
    bool PutExpandable(const QString& name, const QString& text) const;
    // Every value held, as QSettings reads it back: typed from the
    // registry, as text from the file.
    QMap<QString, QVariant> Values() const;
    // Values() as text, for comparing the two kinds of store alike.
    QMap<QString, QString> Texts() const;

    // The registry's own type of a value (REG_DWORD = 4, REG_SZ = 1, ...);
    // -1 when it is missing or the store is not the registry.
    long RegistryType(const QString& name) const;

    // Registry only: makes the scratch key an empty volatile key, below
    // which the registry creates no lasting key, so that a store opened
    // below it cannot save; Unblock() removes it again. False when that
    // could not be done.
    bool BlockSubkeys() const;
    bool Unblock() const;

    // The key below HKEY_CURRENT_USER that the scratch keys are made in.
    static QString ParentKey();
    // What a registry key (a full path) holds right below it, sorted: its
    // values' names and its subkeys' names with a '\\' after them; looked at
    // without creating the key (QSettings would), empty when it is missing.
    static QStringList KeyContents(const QString& key);

private:
    std::unique_ptr<QTemporaryDir> dir_;
    QString location_;
    bool registry_ = false;
};
