#include "SettingsFile.h"

#include "IniValueText.h"
#include "StoreMessages.h"
#include "StoredValues.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <climits>

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

namespace SettingsFile {

namespace {

Read Refused(const QString& reason, int line = 0, const QString& name = {}) {
    return Read{{}, IniLines::Fault{line, name, reason}};
}

QString TooLarge() {
    return QCoreApplication::translate("SettingsStore",
                                       "it is too large (more than %n bytes) to be a settings file of this game", nullptr,
                                       int(kMaxFileSize));
}

// Faults of the path itself, found without opening it: opening a pipe
// would block the game before its window shows.
std::optional<QString> PathFault(const QFileInfo& info) {
    if (info.isSymLink() && !info.exists())
        return QCoreApplication::translate("SettingsStore", "it is a link to %1, which does not exist")
            .arg(QDir::toNativeSeparators(info.symLinkTarget()));
    if (!info.exists())
        return std::nullopt;
    if (info.isDir())
        return QCoreApplication::translate("SettingsStore", "it is a folder, not a file");
    if (!info.isFile())
        return QCoreApplication::translate("SettingsStore", "it is not a regular file (it is a pipe, a device or a socket)");
    if (info.size() > INT_MAX)
        return TooLarge();
    if (info.size() > kMaxFileSize)
        //: %n the file's size, %1 the largest size the game reads.
        return QCoreApplication::translate("SettingsStore",
                                           "it is too large (%n bytes, at most %1) to be a settings file of this game",
                                           nullptr, int(info.size()))
            .arg(kMaxFileSize);
    return std::nullopt;
}

} // namespace

Read ReadIni(const QString& path) {
    const QFileInfo info(path);
    if (const auto fault = PathFault(info))
        return Refused(*fault);
    if (!info.exists())
        return {};

    QFile file(path);
    errno = 0;
    if (!file.open(QIODevice::ReadOnly))
        return Refused(StoredValues::ReadFailureReason(errno, path));
    // Read no more than the cap even if the file grew since it was looked at.
    const QByteArray bytes = file.read(kMaxFileSize + 1);
    if (bytes.size() > kMaxFileSize)
        return Refused(TooLarge());
    if (const qsizetype lines = LineCount(bytes); lines > kMaxLines)
        //: %n the file's lines, %1 the most the game reads.
        return Refused(QCoreApplication::translate("SettingsStore",
                                                   "it has %n lines, more than the %1 a settings file of this game may have",
                                                   nullptr, int(lines))
                           .arg(kMaxLines));
    const IniLines::Parsed lines = IniLines::Split(bytes);
    if (lines.fault)
        return Read{{}, lines.fault};

    Read read;
    for (const IniLines::Setting& setting : lines.settings) {
        const std::optional<QVariant> value = ReadIniValue(setting.value);
        if (!value || IniValueText(*value) != setting.value)
            //: %1 the line's number, %2 the setting's name in quotes, %3 its
            //: value as written.
            return Refused(QCoreApplication::translate("SettingsStore",
                                                       "line %1 writes the value of %2 (%3) in a form that the game "
                                                       "does not write; saving the file would change it")
                               .arg(QString::number(setting.line), StoreMessages::Quoted(setting.name),
                                    IniLines::Excerpt(setting.value)),
                           setting.line, setting.name);
        read.contents.texts.insert(setting.name, setting.value);
        read.contents.values.insert(setting.name, *value);
    }
    return read;
}

QByteArray Compose(const QMap<QString, QByteArray>& texts) {
    QByteArray bytes = QByteArrayLiteral("[General]\n");
    for (auto it = texts.cbegin(); it != texts.cend(); ++it)
        bytes += it.key().toUtf8() + '=' + it.value() + '\n';
    return bytes;
}

qsizetype LineCount(const QByteArray& bytes) {
    return bytes.count('\n') + (bytes.isEmpty() || bytes.endsWith('\n') ? 0 : 1);
}

std::optional<QString> OverCaps(const QByteArray& bytes) {
    if (bytes.size() > kMaxFileSize)
        return QCoreApplication::translate("SettingsStore",
                                           "saving would make the file larger than the %n bytes that the game reads back",
                                           nullptr, int(kMaxFileSize));
    if (LineCount(bytes) > kMaxLines)
        return QCoreApplication::translate("SettingsStore",
                                           "saving would give the file more than the %n lines that the game reads back",
                                           nullptr, int(kMaxLines));
    return std::nullopt;
}

std::optional<QString> WriteIni(const QString& path, const QByteArray& bytes) {
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return StoredValues::WriteFailureReason(errno, path, QString());
    QSaveFile file(path);
    // Only a rename keeps the old file whole until the new one is.
    file.setDirectWriteFallback(false);
    errno = 0;
    // Unbuffered, a failing write fails right here, with its own error
    // number, instead of in a flush that the commit would not notice.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return StoredValues::WriteFailureReason(errno, path, file.errorString());
    if (file.write(bytes) != bytes.size()) {
        const int error = errno;
        file.cancelWriting();
        return StoredValues::WriteFailureReason(error, path, file.errorString());
    }
    errno = 0;
    if (!file.commit())
        return StoredValues::WriteFailureReason(errno, path, file.errorString());
    return std::nullopt;
}

void RemoveLeftoverTemporaries(const QString& path, const QDateTime& before) {
    const QFileInfo file(path);
    const QDir folder = file.absoluteDir();
    const QString prefix = file.fileName() + QLatin1Char('.');
    const QFileInfoList found = folder.entryInfoList({prefix + QStringLiteral("??????")},
                                                     QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QFileInfo& leftover : found) {
        const QString suffix = leftover.fileName().mid(prefix.size());
        const bool named = std::all_of(suffix.cbegin(), suffix.cend(), [](QChar c) {
            return c.unicode() < 128 && c.isLetterOrNumber();
        });
        if (!named || leftover.isSymLink() || !leftover.isFile() || leftover.lastModified() >= before)
            continue;
#ifndef Q_OS_WIN
        if (leftover.ownerId() != ::geteuid())
            continue;
#endif
        QFile::remove(leftover.absoluteFilePath());
    }
}

QString NativeIniPath(const QString& organization, const QString& application) {
#if defined(Q_OS_WIN) || defined(Q_OS_DARWIN)
    Q_UNUSED(organization)
    Q_UNUSED(application)
    return {};
#else
    // The folder QSettings uses for the user's scope, without a QSettings:
    // constructing one reads the organization-wide files
    // <folder>/Oakhollows.conf and /etc/xdg/Oakhollows.conf at once, whatever
    // they are (a pipe there would block the start for good).
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return folder + QLatin1Char('/') + organization + QLatin1Char('/') + application + QStringLiteral(".conf");
#endif
}

} // namespace SettingsFile
