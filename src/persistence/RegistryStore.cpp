#include "RegistryStore.h"

#include "StoredValues.h"

#include <QSettings>

namespace RegistryStore {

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
        read.contents.values.insert(name, settings.value(held));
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
