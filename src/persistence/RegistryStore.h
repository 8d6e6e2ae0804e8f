#pragma once

#include "SettingsFile.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <utility>
#include <vector>

// The store as a registry key, read and written through QSettings'
// NativeFormat opened on the key's full path, such as
// "HKEY_CURRENT_USER\Software\Oakhollows\Quinarelle": that form names one
// key and no fallback keys, so nothing is read from or written to any
// other. On a system without a registry the same calls work on an INI file;
// the store uses them only on Windows.
namespace RegistryStore {

// Whether location names a registry key rather than a file.
bool IsKeyPath(const QString& location);

// Every value of the key with the type the registry keeps: a REG_DWORD
// reads as an int, REG_SZ and REG_EXPAND_SZ as a QString; a value of any
// other type (REG_QWORD, REG_BINARY, REG_MULTI_SZ, ...), which the game
// never writes, as a ForeignRegistryValue (RegistryValueKind.h). Value names in the registry do
// not tell case apart, so a value whose name is one of `names` but for its
// case is read under that name, as the game looks it up.
SettingsFile::Read ReadValues(const QString& key, const QStringList& names);

// Sets the values in the key, created when missing, with one sync at the
// end; returns why when any of them could not be written.
std::optional<QString> WriteValues(const QString& key, const std::vector<std::pair<QString, QVariant>>& values);

} // namespace RegistryStore
