/*
 * Builds the text that names, in one message, the stored registry values whose type the game does
 * not take. The core is a table of expected names, kinds and phrases: each entry found in the
 * stored map goes through a typed conversion, and the entries that fail are collected in table
 * order. What a failing value holds is then put into words by its type, with a separate path for
 * registry types that the game never writes. Nothing is kept between calls, and the stored values
 * are not changed.
 */
#include "RegistryLoadReport.h"

#include "RegistryValueKind.h"
#include "StoreMessages.h"
#include "StoredValues.h"
#include "game/HighScoreTable.h"

#include <QCoreApplication>
#include <QStringList>
#include <QtEndian>

#include <cstring>

namespace RegistryLoadReport {

namespace {

// Selects the conversion in Takes: ToInteger for Integer, ToName for Name.
enum class Kind { Integer, Name };

struct Expected {
    QString name;
    Kind kind;
    // Already translated, and worded to fit after "should be" in the message.
    QString words;
};

// The values the load reads, in its order, with what each should hold.
QList<Expected> ReadValues() {
    //: What a registry value should be, after "it should be".
    const QString choice = QCoreApplication::translate("SettingsStore", "a whole number from 1 to 3 (REG_DWORD)");
    // Shared by GameAll and GameWin, so both counts are described alike.
    const QString games =
        QCoreApplication::translate("SettingsStore", "a whole number of games from 0 to 2147483647 (REG_DWORD)");
    // The table is built anew on each call, so its phrases follow the translator installed at that
    // moment.
    QList<Expected> values = {
        {QStringLiteral("NField"), Kind::Integer, choice},
        {QStringLiteral("NPair"), Kind::Integer, choice},
        {QStringLiteral("HumanFirst"), Kind::Integer, QCoreApplication::translate("SettingsStore", "a whole number, 1 for yes or 0 for no (REG_DWORD)")},
        {QStringLiteral("GameAll"), Kind::Integer, games},
        {QStringLiteral("GameWin"), Kind::Integer, games},
    };
    // Ranks count from 1 and each adds a pair, so the order runs Player1, Score1, Player2, Score2
    // and so on; the message lists faults in that order.
    for (int rank = 1; rank <= quinarelle::HighScoreTable::Ranks; ++rank) {
        values.append({QStringLiteral("Player%1").arg(rank), Kind::Name,
                       QCoreApplication::translate("SettingsStore", "a name, as text (REG_SZ)")});
        values.append({QStringLiteral("Score%1").arg(rank), Kind::Integer,
                       QCoreApplication::translate("SettingsStore",
                                                   "a whole number of moves from 1 to 2147483647 (REG_DWORD)")});
    }
    return values;
}

// Only the conversion decides. The ranges in the words are for the player: no limit is passed on
// from here.
bool Takes(const Expected& expected, const QVariant& stored) {
    return expected.kind == Kind::Integer ? StoredValues::ToInteger(stored, StoredValues::Typing::Typed).has_value()
                                          : StoredValues::ToName(stored, StoredValues::Typing::Typed).has_value();
}

// Text as a message can show it: control characters written out, at most
// 40 characters.
QString Shown(const QString& text) {
    // The limit counts characters of the stored text, before escaping: 40 NULs come out as 160
    // characters, since each becomes \x00.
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
        // The size check keeps the eight-byte read inside the data.
        if (value.data.size() == sizeof number)
            number = qFromLittleEndian<qint64>(value.data.constData());
        return QCoreApplication::translate("SettingsStore", "a 64-bit number (REG_QWORD), %1").arg(number);
    }
    case 3: // REG_BINARY
        return QCoreApplication::translate("SettingsStore", "binary data (REG_BINARY) of %n bytes", nullptr,
                                           int(value.data.size()));
    case 7: { // REG_MULTI_SZ: texts of UTF-16, each ended by a NUL
        // Halving the size gives UTF-16 units and leaves out an odd last byte. The ten bytes of
        // "a", NUL, "b", NUL, NUL make five units; the split drops the empty parts after the last
        // text, leaving "a" and "b".
        QString all(value.data.size() / 2, Qt::Uninitialized);
        std::memcpy(all.data(), value.data.constData(), size_t(all.size()) * 2);
        QStringList texts = all.split(QChar(u'\0'), Qt::SkipEmptyParts);
        for (QString& text : texts)
            text = Shown(text);
        //: %1 the texts, each in quotes, separated by commas.
        return QCoreApplication::translate("SettingsStore", "a list of texts (REG_MULTI_SZ), %1")
            .arg(texts.join(QStringLiteral(", ")));
    }
    case 0:
        return QCoreApplication::translate("SettingsStore", "a value without a type (REG_NONE)");
    default:
        return QCoreApplication::translate("SettingsStore", "a value of registry type %1").arg(value.type);
    }
}

} // namespace

QString Describe(const QVariant& stored) {
    // This has to come before the switch: a declared metatype gets its id at run time, so it
    // cannot be a case label and would end in the default.
    if (stored.metaType() == QMetaType::fromType<ForeignRegistryValue>())
        return DescribeForeign(stored.value<ForeignRegistryValue>());
    switch (stored.typeId()) {
    case QMetaType::QString:
        return QCoreApplication::translate("SettingsStore", "the text %1").arg(Shown(stored.toString()));
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return QCoreApplication::translate("SettingsStore", "the number %1").arg(stored.toString());
    default:
        return QCoreApplication::translate("SettingsStore", "data that is neither a number nor text");
    }
}

QString BadValuesMessage(const QMap<QString, QVariant>& stored, const QString& key) {
    QList<Expected> bad;
    // A missing value is not a fault. The lookup by name is case-sensitive and relies on
    // RegistryStore::ReadValues having put known names into the game's spelling.
    for (const Expected& expected : ReadValues())
        if (stored.contains(expected.name) && !Takes(expected, stored.value(expected.name)))
            bad << expected;
    if (bad.isEmpty())
        return {};
    if (bad.size() == 1)
        return StoreMessages::WrongType(bad.front().name, key, bad.front().words,
                                        Describe(stored.value(bad.front().name)));
    // From here on there are at least two bad values. The arguments of each detail go into one
    // arg() call, so a stored text that itself contains "%1" is not taken for a placeholder.
    QStringList names, details;
    for (const Expected& expected : bad) {
        names << StoreMessages::Quoted(expected.name);
        //: One of the values in a list after "have the wrong type:" (joined
        //: by semicolons): %1 its name in quotes, %2 what it should be, %3
        //: what it holds.
        details << QCoreApplication::translate("SettingsStore", "%1 should be %2 but holds %3")
                       .arg(names.last(), expected.words, Describe(stored.value(expected.name)));
    }
    //: %1 the names in quotes ("A", "B" and "C"), %2 the registry key, %3
    //: what each should be and holds.
    return QCoreApplication::translate("SettingsStore", "The settings %1 in %2 have the wrong type: %3.")
        .arg(StoreMessages::NameList(names), key, details.join(QStringLiteral("; ")));
}

} // namespace RegistryLoadReport
