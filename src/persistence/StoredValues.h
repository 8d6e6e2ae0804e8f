#pragma once

#include <QSettings>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <optional>

// How the game's values are read back from a store that may keep no types
// (an INI file holds only text). The rules are deliberately strict: a value
// that is not exactly what the game wrote is reported, not guessed at.
namespace StoredValues {

// An integer setting: a decimal signed 32-bit number as written ("7", "-3",
// "+12"), or a typed integer from a store that has types. Anything else
// (text, a fraction, a list, an empty value, a number out of range) is the
// wrong type.
std::optional<std::int32_t> ToInteger(const QVariant& stored);

// A name: the text as stored, cut at its first NUL. An INI line written by
// hand with unquoted commas comes back as a list; its parts are joined again
// with ", ". A value of any other kind is the wrong type.
std::optional<QString> ToName(const QVariant& stored);

// The values as the store writes them, typed so that the Windows registry
// gets what the game's other copies and tools expect there: QSettings
// stores an int as REG_DWORD and a QString as REG_SZ, but a bool as the
// REG_SZ text "true" or "false" and a QString holding a NUL as REG_BINARY.
// So a boolean goes in as the integer 1 or 0, and a name ends at its first
// NUL, where every reader of it stops anyway.
QVariant IntegerValue(std::int32_t value);
QVariant BooleanValue(bool value);
QVariant TextValue(const QString& value);

// The stored text of a value, quoted in error messages.
QString Describe(const QVariant& stored);

// Why the store at path failed, from the store's status and a look at the
// file system ("it is a folder, not a file", "the folder ... cannot be
// written", ...). For the native store behind QSettings.
QString FailureReason(QSettings::Status status, const QString& path, bool writing);

// Why the file at path cannot be read, from the error number of the failed
// call (0 when unknown) and a look at the file system.
QString ReadFailureReason(int error, const QString& path);

// Why the file at path cannot be written, from the error number of the
// failed call (0 when unknown) and a look at the file system; otherwise the
// file device's own error text.
QString WriteFailureReason(int error, const QString& path, const QString& fallback);

} // namespace StoredValues
