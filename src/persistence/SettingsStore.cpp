#include "SettingsStore.h"

// Placeholder until the store is written.
SettingsStore::SettingsStore() = default;
SettingsStore::SettingsStore(const QString&) {}
void SettingsStore::SetErrorReporter(ErrorReporter) {}
bool SettingsStore::Load(quinarelle::GameSession&) { return true; }
bool SettingsStore::WriteRegString(const QString&, const QString&) { return true; }
bool SettingsStore::WriteRegInteger(const QString&, std::int32_t) { return true; }
bool SettingsStore::WriteRegBool(const QString&, bool) { return true; }
QString SettingsStore::Location() const { return {}; }
