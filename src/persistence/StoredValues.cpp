#include "StoredValues.h"

#include "IniLines.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <cerrno>
#include <limits>

namespace StoredValues {

namespace {

// What the store holds, in quotes, its control characters written out.
QString Quoted(const QString& text) {
    return QLatin1Char('"') + IniLines::Visible(text) + QLatin1Char('"');
}

bool IsDecimal(const QString& text) {
    int i = 0;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    if (i == text.size())
        return false;
    for (; i < text.size(); ++i)
        if (text[i] < u'0' || text[i] > u'9')
            return false;
    return true;
}

std::optional<std::int32_t> InRange(qlonglong value) {
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

// The nearest part of path that exists, for explaining why a file cannot be
// created.
QFileInfo NearestExisting(const QString& path) {
    QFileInfo info(path);
    while (!info.exists()) {
        const QString parent = info.absolutePath();
        if (parent == info.absoluteFilePath())
            break;
        info = QFileInfo(parent);
    }
    return info;
}

} // namespace

std::optional<std::int32_t> ToInteger(const QVariant& stored, Typing typing) {
    switch (stored.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        if (stored.typeId() == QMetaType::ULongLong &&
            stored.toULongLong() > static_cast<qulonglong>(std::numeric_limits<std::int32_t>::max()))
            return std::nullopt;
        return InRange(stored.toLongLong());
    case QMetaType::QString: {
        // Digits held as text in the registry are what the load must refuse:
        // the game and every reader of its key expect a REG_DWORD there.
        if (typing == Typing::Typed)
            return std::nullopt;
        const QString text = stored.toString();
        if (!IsDecimal(text))
            return std::nullopt;
        bool ok = false;
        const qlonglong value = text.toLongLong(&ok, 10);
        if (!ok) // more digits than even 64 bits hold
            return std::nullopt;
        return InRange(value);
    }
    default:
        return std::nullopt;
    }
}

std::optional<QString> ToName(const QVariant& stored, Typing typing) {
    QString text;
    switch (stored.typeId()) {
    case QMetaType::QString:
        text = stored.toString();
        break;
    case QMetaType::QStringList:
        if (typing == Typing::Typed)
            return std::nullopt;
        text = stored.toStringList().join(QStringLiteral(", "));
        break;
    case QMetaType::QByteArray:
        text = QString::fromUtf8(stored.toByteArray());
        break;
    default:
        return std::nullopt;
    }
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    if (nul >= 0)
        text.truncate(nul);
    return text;
}

QVariant IntegerValue(std::int32_t value) {
    return QVariant(static_cast<int>(value));
}

QVariant BooleanValue(bool value) {
    return IntegerValue(value ? 1 : 0);
}

QVariant TextValue(const QString& value) {
    const qsizetype nul = value.indexOf(QChar(u'\0'));
    return QVariant(nul >= 0 ? value.left(nul) : value);
}

QString Describe(const QVariant& stored, Typing typing) {
    if (typing == Typing::Typed) {
        switch (stored.typeId()) {
        case QMetaType::QString:
        case QMetaType::QByteArray:
            //: What a setting holds, after "but holds": %1 the text in quotes.
            return QCoreApplication::translate("SettingsStore", "the text %1").arg(Quoted(stored.toString()));
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
            return QCoreApplication::translate("SettingsStore", "the number %1").arg(stored.toString());
        case QMetaType::QStringList:
            return QCoreApplication::translate("SettingsStore", "a list of texts %1")
                .arg(Quoted(stored.toStringList().join(QStringLiteral("\", \""))));
        default:
            return QCoreApplication::translate("SettingsStore", "data that is neither a number nor text");
        }
    }
    switch (stored.typeId()) {
    case QMetaType::QString:
    case QMetaType::QByteArray:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return Quoted(stored.toString());
    case QMetaType::QStringList:
        return QCoreApplication::translate("SettingsStore", "the list %1")
            .arg(Quoted(stored.toStringList().join(QStringLiteral(", "))));
    default:
        return QCoreApplication::translate("SettingsStore", "data that is not text");
    }
}

QString RegistryFailureReason(bool writing) {
    return writing ? QCoreApplication::translate("SettingsStore", "the registry key cannot be created or written")
                   : QCoreApplication::translate("SettingsStore", "the registry key cannot be read");
}

QString ReadFailureReason(int error, const QString& path) {
    if (error == EMFILE || error == ENFILE)
        return QCoreApplication::translate("SettingsStore", "too many files are open");
    const QFileInfo file(path);
    if (file.exists() && !file.isReadable())
        return QCoreApplication::translate("SettingsStore", "permission to read it is denied");
    return QCoreApplication::translate("SettingsStore", "the file cannot be read");
}

QString WriteFailureReason(int error, const QString& path, const QString& fallback) {
    const QFileInfo existing = NearestExisting(QFileInfo(path).absolutePath());
    const QString shown = QDir::toNativeSeparators(existing.absoluteFilePath());
    switch (error) {
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return QCoreApplication::translate("SettingsStore", "the disk is full");
    case EMFILE:
    case ENFILE:
        return QCoreApplication::translate("SettingsStore", "too many files are open");
    case EFBIG:
        return QCoreApplication::translate("SettingsStore", "the file would be larger than the system allows");
    case EROFS:
        return QCoreApplication::translate("SettingsStore", "the folder %1 is on a read-only disk").arg(shown);
    case ENOTDIR:
        return QCoreApplication::translate("SettingsStore", "%1 is not a folder").arg(shown);
    case EACCES:
    case EPERM:
        // The file's own permission is checked before the folder's (a
        // replacing save refuses a file it may not write).
        if (const QFileInfo file(path); file.exists() && !file.isWritable())
            return QCoreApplication::translate("SettingsStore", "the file is read-only");
        if (!existing.isDir())
            return QCoreApplication::translate("SettingsStore", "%1 is not a folder").arg(shown);
        return QCoreApplication::translate("SettingsStore", "the folder %1 cannot be written").arg(shown);
    default:
        break;
    }
    if (!existing.isDir())
        return QCoreApplication::translate("SettingsStore", "%1 is not a folder").arg(shown);
    if (const QFileInfo file(path); file.exists() && !file.isWritable())
        return QCoreApplication::translate("SettingsStore", "the file is read-only");
    if (!fallback.isEmpty())
        return QCoreApplication::translate("SettingsStore", "the file cannot be written (%1)").arg(fallback);
    return QCoreApplication::translate("SettingsStore", "the file cannot be written");
}

} // namespace StoredValues
