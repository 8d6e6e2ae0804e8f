#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QString>
#include <QVariant>

// A registry value of a type the game never writes and cannot take: a
// REG_QWORD, REG_BINARY, REG_MULTI_SZ or anything else but REG_DWORD,
// REG_SZ and REG_EXPAND_SZ. QSettings reads several of them as numbers or
// text (a REG_BINARY as text, with whatever bytes it holds), which would
// pass for a value the game wrote or be quoted as text in a message; the
// registry load stands this in for them, so it is the wrong type for every
// value and is described by its kind.
struct ForeignRegistryValue {
    unsigned long type = 0; // REG_QWORD = 11, REG_BINARY = 3, ...
    QByteArray data;        // the value's bytes as the registry keeps them
    bool operator==(const ForeignRegistryValue&) const = default;
};
Q_DECLARE_METATYPE(ForeignRegistryValue)

namespace RegistryValueKind {

// The registry's own types the game's values may have.
constexpr unsigned long kRegSz = 1, kRegExpandSz = 2, kRegDword = 4;

// Whether a value of this registry type is read through QSettings as it
// is, or stood in for by a ForeignRegistryValue.
inline bool IsGameType(unsigned long type) {
    return type == kRegSz || type == kRegExpandSz || type == kRegDword;
}

inline QVariant Foreign(unsigned long type, const QByteArray& data) {
    return QVariant::fromValue(ForeignRegistryValue{type, data});
}

} // namespace RegistryValueKind
