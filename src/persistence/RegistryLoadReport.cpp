#include "RegistryLoadReport.h"

#include "RegistryValueKind.h"
#include "StoredValues.h"
#include "game/HighScoreTable.h"

#include <QStringList>
#include <QtEndian>

#include <cstring>

namespace RegistryLoadReport {

namespace {

enum class Kind { Integer, Name };

struct Expected {
    QString name;
    Kind kind;
    QString words;
};

// The values the load reads, in its order, with what each should hold.
QList<Expected> ReadValues() {
    const QString choice = QStringLiteral("a whole number from 1 to 3 (REG_DWORD)");
    const QString games = QStringLiteral("a whole number of games from 0 to 2147483647 (REG_DWORD)");
    QList<Expected> values = {
        {QStringLiteral("NField"), Kind::Integer, choice},
        {QStringLiteral("NPair"), Kind::Integer, choice},
        {QStringLiteral("HumanFirst"), Kind::Integer, QStringLiteral("a whole number, 1 for yes or 0 for no (REG_DWORD)")},
        {QStringLiteral("GameAll"), Kind::Integer, games},
        {QStringLiteral("GameWin"), Kind::Integer, games},
    };
    for (int rank = 1; rank <= quinarelle::HighScoreTable::Ranks; ++rank) {
        values.append({QStringLiteral("Player%1").arg(rank), Kind::Name, QStringLiteral("a name, as text (REG_SZ)")});
        values.append({QStringLiteral("Score%1").arg(rank), Kind::Integer,
                       QStringLiteral("a whole number of moves from 1 to 2147483647 (REG_DWORD)")});
    }
    return values;
}

bool Takes(const Expected& expected, const QVariant& stored) {
    return expected.kind == Kind::Integer ? StoredValues::ToInteger(stored, StoredValues::Typing::Typed).has_value()
                                          : StoredValues::ToName(stored, StoredValues::Typing::Typed).has_value();
}

// Text as a message can show it: control characters written out, at most
// 40 characters.
QString Shown(const QString& text) {
    constexpr qsizetype kLongest = 40;
    QString shown;
    for (const QChar c : text.left(kLongest)) {
        if (c == u'\n')
            shown += QStringLiteral("\\n");
        else if (c == u'\r')
            shown += QStringLiteral("\\r");
        else if (c == u'\t')
            shown += QStringLiteral("\\t");
        else if (c.category() == QChar::Other_Control)
            shown += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            shown += c;
    }
    if (text.size() > kLongest)
        shown += QStringLiteral("...");
    return QLatin1Char('"') + shown + QLatin1Char('"');
}

QString DescribeForeign(const ForeignRegistryValue& value) {
    switch (value.type) {
    case 11: { // REG_QWORD
        qint64 number = 0;
        if (value.data.size() == sizeof number)
            number = qFromLittleEndian<qint64>(value.data.constData());
        return QStringLiteral("a 64-bit number (REG_QWORD), %1").arg(number);
    }
    case 3: // REG_BINARY
        return QStringLiteral("binary data (REG_BINARY) of %1 bytes").arg(value.data.size());
    case 7: { // REG_MULTI_SZ: texts of UTF-16, each ended by a NUL
        QString all(value.data.size() / 2, Qt::Uninitialized);
        std::memcpy(all.data(), value.data.constData(), size_t(all.size()) * 2);
        QStringList texts = all.split(QChar(u'\0'), Qt::SkipEmptyParts);
        for (QString& text : texts)
            text = Shown(text);
        return QStringLiteral("a list of texts (REG_MULTI_SZ), ") + texts.join(QStringLiteral(", "));
    }
    case 0:
        return QStringLiteral("a value without a type (REG_NONE)");
    default:
        return QStringLiteral("a value of registry type %1").arg(value.type);
    }
}

QString Quoted(const QString& name) {
    return QLatin1Char('"') + name + QLatin1Char('"');
}

} // namespace

QString Describe(const QVariant& stored) {
    if (stored.metaType() == QMetaType::fromType<ForeignRegistryValue>())
        return DescribeForeign(stored.value<ForeignRegistryValue>());
    switch (stored.typeId()) {
    case QMetaType::QString:
        return QStringLiteral("the text ") + Shown(stored.toString());
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return QStringLiteral("the number ") + stored.toString();
    default:
        return QStringLiteral("data that is neither a number nor text");
    }
}

QString BadValuesMessage(const QMap<QString, QVariant>& stored, const QString& key) {
    QStringList names, details;
    for (const Expected& expected : ReadValues()) {
        if (!stored.contains(expected.name) || Takes(expected, stored.value(expected.name)))
            continue;
        names << Quoted(expected.name);
        details << QStringLiteral("%1 should be %2 but holds %3")
                       .arg(Quoted(expected.name), expected.words, Describe(stored.value(expected.name)));
    }
    if (names.isEmpty())
        return {};
    if (names.size() == 1)
        return QStringLiteral("The setting %1 in %2 has the wrong type: it%3.")
            .arg(names.front(), key, details.front().mid(names.front().size()));
    const QString last = names.takeLast();
    return QStringLiteral("The settings %1 and %2 in %3 have the wrong type: %4.")
        .arg(names.join(QStringLiteral(", ")), last, key, details.join(QStringLiteral("; ")));
}

} // namespace RegistryLoadReport
