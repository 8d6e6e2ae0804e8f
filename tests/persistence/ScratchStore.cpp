/*
 * Gives a test a settings store of its own, a registry key on Windows and an INI file elsewhere,
 * and takes it away again. The constructor fixes the location and the kind of store, and the
 * members that work on the store go by these. Plain values pass through a QSettings object that
 * lives for one call, so its changes are written out before the caller goes on. What QSettings
 * can't express, such as value types and volatile keys, goes straight to the registry calls;
 * without a registry those members report failure or nothing.
 */
#include "ScratchStore.h"

#include <QSettings>
#include <QUuid>

#include <iterator>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

const QString kRoot = QStringLiteral("HKEY_CURRENT_USER\\");

#ifdef Q_OS_WIN
// The key's path below HKEY_CURRENT_USER, as the registry calls take it.
std::wstring SubKey(const QString& location) {
    // Cuts by length alone, so the location must begin with kRoot: "HKEY_CURRENT_USER\Software\X"
    // becomes "Software\X".
    return location.mid(kRoot.size()).toStdWString();
}
#endif

} // namespace

QString ScratchStore::ParentKey() {
    return kRoot + QStringLiteral("Software\\Oakhollows Tests");
}

ScratchStore::ScratchStore() {
#ifdef Q_OS_WIN
    registry_ = true;
    // A random name keeps tests that run at the same time out of each other's keys.
    location_ = ParentKey() + QLatin1Char('\\') + QUuid::createUuid().toString(QUuid::WithoutBraces);
#else
    // The folder is deleted along with this member, which is why the destructor has no work to do
    // for a file.
    dir_ = std::make_unique<QTemporaryDir>();
    location_ = dir_->filePath(QStringLiteral("Quinarelle.conf"));
#endif
}

ScratchStore::~ScratchStore() {
#ifdef Q_OS_WIN
    {
        // Cleared, QSettings deletes its key when it goes.
        QSettings key(location_, QSettings::NativeFormat);
        // The enclosing block ends the QSettings object before the parent key is tried, since
        // RegDeleteKeyW refuses a key that still has subkeys.
        key.clear();
    }
    // Fails, as it should, while other keys are left below the parent.
    ::RegDeleteKeyW(HKEY_CURRENT_USER, SubKey(ParentKey()).c_str());
#endif
}

void ScratchStore::Put(const QMap<QString, QVariant>& values) const {
    QSettings settings(location_, registry_ ? QSettings::NativeFormat : QSettings::IniFormat);
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        settings.setValue(it.key(), it.value());
}

void ScratchStore::Remove(const QString& name) const {
    QSettings settings(location_, registry_ ? QSettings::NativeFormat : QSettings::IniFormat);
    settings.remove(name);
}

bool ScratchStore::PutExpandable(const QString& name, const QString& text) const {
#ifdef Q_OS_WIN
    HKEY key = nullptr;
    if (::RegCreateKeyExW(HKEY_CURRENT_USER, SubKey(location_).c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                          KEY_WRITE, nullptr, &key, nullptr) != ERROR_SUCCESS)
        return false;
    const std::wstring data = text.toStdWString();
    // The size is in bytes and includes the terminating null: "ab" takes (2 + 1) * 2 = 6.
    const LONG result = ::RegSetValueExW(key, name.toStdWString().c_str(), 0, REG_EXPAND_SZ,
                                         reinterpret_cast<const BYTE*>(data.c_str()),
                                         DWORD((data.size() + 1) * sizeof(wchar_t)));
    ::RegCloseKey(key);
    return result == ERROR_SUCCESS;
#else
    Q_UNUSED(name)
    Q_UNUSED(text)
    return false;
#endif
}

QMap<QString, QVariant> ScratchStore::Values() const {
    QSettings settings(location_, registry_ ? QSettings::NativeFormat : QSettings::IniFormat);
    QMap<QString, QVariant> values;
    // childKeys() lists the values at this level only, not those in groups below it.
    for (const QString& name : settings.childKeys())
        values.insert(name, settings.value(name));
    return values;
}

QMap<QString, QString> ScratchStore::Texts() const {
    QMap<QString, QString> texts;
    const QMap<QString, QVariant> values = Values();
    // A number 5 from the registry and the text "5" from a file both become "5".
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        texts.insert(it.key(), it.value().toString());
    return texts;
}

bool ScratchStore::BlockSubkeys() const {
#ifdef Q_OS_WIN
    {
        QSettings key(location_, QSettings::NativeFormat);
        // The lasting key has to go first: on an existing key RegCreateKeyExW just opens it and
        // ignores the volatile option.
        key.clear();
    }
    HKEY handle = nullptr;
    DWORD disposition = 0;
    if (::RegCreateKeyExW(HKEY_CURRENT_USER, SubKey(location_).c_str(), 0, nullptr, REG_OPTION_VOLATILE,
                          KEY_READ | KEY_WRITE, nullptr, &handle, &disposition) != ERROR_SUCCESS)
        return false;
    ::RegCloseKey(handle);
    // Tells a key made just now, and so volatile, from an old one that was merely opened.
    return disposition == REG_CREATED_NEW_KEY;
#else
    return false;
#endif
}

bool ScratchStore::Unblock() const {
#ifdef Q_OS_WIN
    return ::RegDeleteKeyW(HKEY_CURRENT_USER, SubKey(location_).c_str()) == ERROR_SUCCESS;
#else
    return false;
#endif
}

QStringList ScratchStore::KeyContents(const QString& key) {
    QStringList names;
#ifdef Q_OS_WIN
    HKEY handle = nullptr;
    if (::RegOpenKeyExW(HKEY_CURRENT_USER, SubKey(key).c_str(), 0, KEY_READ, &handle) != ERROR_SUCCESS)
        return names;
    wchar_t name[16384];
    for (DWORD i = 0;; ++i) {
        // The call overwrites length with the size of the name it found, so the full buffer size
        // must be set again each round.
        DWORD length = DWORD(std::size(name));
        if (::RegEnumValueW(handle, i, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
            break;
        names << QString::fromWCharArray(name, int(length));
    }
    for (DWORD i = 0;; ++i) {
        DWORD length = DWORD(std::size(name));
        if (::RegEnumKeyExW(handle, i, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
            break;
        names << QString::fromWCharArray(name, int(length)) + QLatin1Char('\\');
    }
    ::RegCloseKey(handle);
    // The registry promises no order, so sorting makes the result comparable.
    names.sort();
#else
    Q_UNUSED(key)
#endif
    return names;
}

long ScratchStore::RegistryType(const QString& name) const {
#ifdef Q_OS_WIN
    HKEY key = nullptr;
    if (::RegOpenKeyExW(HKEY_CURRENT_USER, SubKey(location_).c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return -1;
    DWORD type = 0;
    // Only the type is asked for; the null data pointers leave the contents unread.
    const LONG result = ::RegQueryValueExW(key, name.toStdWString().c_str(), nullptr, &type, nullptr, nullptr);
    ::RegCloseKey(key);
    return result == ERROR_SUCCESS ? long(type) : -1;
#else
    Q_UNUSED(name)
    return -1;
#endif
}
