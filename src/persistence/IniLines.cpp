#include "IniLines.h"

#include "StoreMessages.h"

#include <QCoreApplication>
#include <QSet>
#include <QStringDecoder>

namespace IniLines {

namespace {

const QByteArray kSection = QByteArrayLiteral("[General]");

// The characters QSettings writes in a name without escaping them.
bool IsPlainName(const QByteArray& name) {
    if (name.isEmpty())
        return false;
    for (const char c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '_' || c == '-' || c == '.';
        if (!plain)
            return false;
    }
    return true;
}

// Each reason is a clause of its own for the translator: %1 the line's
// number, then what is shown of it (the line as written, the name it
// sets, in this order), all put in at once so that a % in the file stays.
Fault LineFault(int line, const char* reason, const QStringList& shown = {}, const QString& name = {}) {
    const QString text = QCoreApplication::translate("SettingsStore", reason);
    const QString number = QString::number(line);
    switch (shown.size()) {
    case 0:
        return Fault{line, name, text.arg(number)};
    case 1:
        return Fault{line, name, text.arg(number, shown[0])};
    default:
        return Fault{line, name, text.arg(number, shown[0], shown[1])};
    }
}

bool IsValidUtf8(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    [[maybe_unused]] const QString text = decoder.decode(bytes);
    return !decoder.hasError();
}

} // namespace

Parsed Split(const QByteArray& bytes) {
    Parsed parsed;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        parsed.fault = Fault{1, {}, QCoreApplication::translate("SettingsStore", "it begins with a byte-order mark, which the "
                                                                             "settings reader does not understand (format error)")};
        return parsed;
    }
    QList<QByteArray> lines = bytes.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // the end of the last line, not an empty line
    bool inSection = false;
    QSet<QByteArray> names;
    for (int index = 0; index < lines.size(); ++index) {
        const int number = index + 1;
        QByteArray line = lines[index];
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.contains('\r')) {
            // QSettings ends a line there, the game would not.
            parsed.fault = LineFault(number, QT_TRANSLATE_NOOP("SettingsStore", "line %1 holds a carriage return inside it (format error)"));
            return parsed;
        }
        if (!IsValidUtf8(line)) {
            parsed.fault = LineFault(number, QT_TRANSLATE_NOOP("SettingsStore", "line %1 is not valid UTF-8 text"));
            return parsed;
        }
        if (line.isEmpty())
            continue;
        if (line.startsWith(';') || line.startsWith('#')) {
            parsed.fault = LineFault(number,
                                     QT_TRANSLATE_NOOP("SettingsStore", "line %1 is a comment (%2), which saving the file would drop"),
                                     {Excerpt(line)});
            return parsed;
        }
        if (line.startsWith('[') && line.endsWith(']')) {
            if (line != kSection) {
                parsed.fault = LineFault(number,
                                         QT_TRANSLATE_NOOP("SettingsStore", "line %1 starts a section %2; the game keeps "
                                                                            "its settings only in [General]"),
                                         {Excerpt(line)});
                return parsed;
            }
            if (inSection) {
                parsed.fault = LineFault(number, QT_TRANSLATE_NOOP("SettingsStore", "line %1 repeats the section [General]"));
                return parsed;
            }
            inSection = true;
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (equals < 0) {
            parsed.fault = LineFault(number,
                                     QT_TRANSLATE_NOOP("SettingsStore", "line %1 (%2) is not of the form name=value (format error)"),
                                     {Excerpt(line)});
            return parsed;
        }
        const QByteArray name = line.left(equals);
        if (!IsPlainName(name) && IsPlainName(name.trimmed())) {
            const QString key = QString::fromLatin1(name.trimmed());
            parsed.fault = LineFault(number,
                                     QT_TRANSLATE_NOOP("SettingsStore", "line %1 (%2) sets %3 with blanks around the name, "
                                                                        "which saving the file would drop"),
                                     {Excerpt(line), StoreMessages::Quoted(key)}, key);
            return parsed;
        }
        if (!IsPlainName(name)) {
            parsed.fault = LineFault(number,
                                     QT_TRANSLATE_NOOP("SettingsStore", "line %1 (%2) has a name that the game does not write"),
                                     {Excerpt(line)});
            return parsed;
        }
        const QString key = QString::fromLatin1(name);
        if (!inSection) {
            parsed.fault =
                LineFault(number, QT_TRANSLATE_NOOP("SettingsStore", "line %1 sets %2 before the section [General]"),
                                 {StoreMessages::Quoted(key)}, key);
            return parsed;
        }
        if (names.contains(name)) {
            parsed.fault = LineFault(number,
                                     QT_TRANSLATE_NOOP("SettingsStore", "line %1 sets %2 a second time; saving the file "
                                                                        "would keep only one of them"),
                                     {StoreMessages::Quoted(key)}, key);
            return parsed;
        }
        names.insert(name);
        parsed.settings.push_back(Setting{number, key, line.mid(equals + 1)});
    }
    return parsed;
}

QString Excerpt(const QByteArray& text) {
    constexpr qsizetype kMaxShown = 40;
    QString shown = Visible(QString::fromUtf8(text.left(kMaxShown)));
    if (text.size() > kMaxShown)
        shown += QStringLiteral("...");
    return QLatin1Char('"') + shown + QLatin1Char('"');
}

QString Visible(const QString& text) {
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text) {
        if (c == QChar(u'\0'))
            shown += QStringLiteral("\\0");
        else if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            shown += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            shown += c;
    }
    return shown;
}

} // namespace IniLines
