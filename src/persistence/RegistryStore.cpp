#include "RegistryStore.h"

#include "RegistryValueKind.h"
#include "StoredValues.h"

#include <QSettings>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace RegistryStore {

namespace {

// A value of a type the game never writes, as its type and bytes; an
// invalid QVariant for the game's own types (and off Windows).
QVariant ForeignValue(const QString& key, const QString& name) {
#ifdef Q_OS_WIN
    const QString root = QStringLiteral("HKEY_CURRENT_USER\\");
    if (!key.startsWith(root, Qt::CaseInsensitive))
        return {};
    HKEY handle = nullptr;
    if (::RegOpenKeyExW(HKEY_CURRENT_USER, reinterpret_cast<const wchar_t*>(key.mid(root.size()).utf16()), 0,
                        KEY_QUERY_VALUE, &handle) != ERROR_SUCCESS)
        return {};
    DWORD type = 0, size = 0;
    const auto* valueName = reinterpret_cast<const wchar_t*>(name.utf16());
    QVariant foreign;
    if (::RegQueryValueExW(handle, valueName, nullptr, &type, nullptr, &size) == ERROR_SUCCESS &&
        !RegistryValueKind::IsGameType(type)) {
        QByteArray data(qsizetype(size), '\0');
        if (::RegQueryValueExW(handle, valueName, nullptr, &type, reinterpret_cast<BYTE*>(data.data()), &size) ==
            ERROR_SUCCESS)
            data.truncate(qsizetype(size));
        foreign = RegistryValueKind::Foreign(type, data);
    }
    ::RegCloseKey(handle);
    return foreign;
#else
    Q_UNUSED(key)
    Q_UNUSED(name)
    return {};
#endif
}

} // namespace

bool IsKeyPath(const QString& location) {
    return location.startsWith(QLatin1String("HKEY_"));
}

SettingsFile::Read ReadValues(const QString& key, const QStringList& names) {
    QSettings settings(key, QSettings::NativeFormat);
    settings.setFallbacksEnabled(false);
    const QStringList keys = settings.childKeys();
    if (settings.status() != QSettings::NoError)
        return {{}, IniLines::Fault{0, {}, StoredValues::RegistryFailureReason(false)}};
    SettingsFile::Read read;
    for (const QString& held : keys) {
        QString name = held;
        for (const QString& known : names)
            if (held.compare(known, Qt::CaseInsensitive) == 0)
                name = known;
        // QSettings reads some types the game never writes as if they were
        // its own (a REG_BINARY as text): those stand as what they are.
        const QVariant foreign = ForeignValue(key, held);
        read.contents.values.insert(name, foreign.isValid() ? foreign : settings.value(held));
    }
    return read;
}

std::optional<QString> WriteValues(const QString& key, const std::vector<std::pair<QString, QVariant>>& values) {
    QSettings settings(key, QSettings::NativeFormat);
    for (const auto& [name, value] : values)
        settings.setValue(name, value);
    // The registry takes each value as it is set; the status tells whether
    // every one of them got there.
    settings.sync();
    if (settings.status() != QSettings::NoError)
        return StoredValues::RegistryFailureReason(true);
    return std::nullopt;
}

} // namespace RegistryStore
