#pragma once

#include <QString>
#include <QVariant>

#include <cstdint>
#include <optional>

// How the game's values are read back from a store that may keep no types
// (an INI file holds only text). The rules are deliberately strict: a value
// that is not exactly what the game wrote is reported, not guessed at.
namespace StoredValues {

// How a store keeps its values: an INI file holds only text, so a number
// there is its decimal text; the registry keeps a type with each value
// (QSettings reads a REG_DWORD as an int, a REG_QWORD as a qint64, a REG_SZ
// or REG_EXPAND_SZ as a QString, a REG_MULTI_SZ as a QStringList).
enum class Typing { Text, Typed };

// An integer setting. From text: a decimal signed 32-bit number as written
// ("7", "-3", "+12"). From a typed store: an integer in the 32-bit range
// (the registry store hands over only REG_DWORD as one), never text, even
// text of digits. Anything else (text, a fraction, a list, an empty value,
// a number out of range) is the wrong type.
std::optional<std::int32_t> ToInteger(const QVariant& stored, Typing typing = Typing::Text);

// A name: the text as stored, cut at its first NUL. An INI line written by
// hand with unquoted commas comes back as a list; its parts are joined again
// with ", ". In a typed store only text is a name (a number or a list of
// texts is not). A value of any other kind is the wrong type.
std::optional<QString> ToName(const QVariant& stored, Typing typing = Typing::Text);

// The values as the store writes them, typed so that the Windows registry
// gets what the game's other copies and tools expect there: QSettings
// stores an int as REG_DWORD and a QString as REG_SZ, but a bool as the
// REG_SZ text "true" or "false" and a QString holding a NUL as REG_BINARY.
// So a boolean goes in as the integer 1 or 0, and a name ends at its first
// NUL, where every reader of it stops anyway.
QVariant IntegerValue(std::int32_t value);
QVariant BooleanValue(bool value);
QVariant TextValue(const QString& value);

// The stored value, quoted in error messages; with its kind when the store
// keeps types ("the text "7"", "the number 7").
QString Describe(const QVariant& stored, Typing typing = Typing::Text);

// Why the registry key could not be read or written: QSettings tells only
// that it could not (an access error), not why.
QString RegistryFailureReason(bool writing);

// Why the file at path cannot be read, from the error number of the failed
// call (0 when unknown) and a look at the file system.
QString ReadFailureReason(int error, const QString& path);

// Why the file at path cannot be written, from the error number of the
// failed call (0 when unknown) and a look at the file system; otherwise the
// file device's own error text.
QString WriteFailureReason(int error, const QString& path, const QString& fallback);

} // namespace StoredValues
