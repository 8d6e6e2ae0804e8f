#include "SettingsStore.h"

#include "IniValueText.h"
#include "RegistryLoadReport.h"
#include "game/ProductInfo.h"
#include "RegistryStore.h"
#include "StoreMessages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QtDebug>

#include <algorithm>

namespace {

const QString kApplication = QString::fromLatin1(product::kName);

#ifdef Q_OS_WIN
// The key QSettings names for the organization and the application in the
// user's scope, opened by its path so that no fallback key is ever read.
const QString kUserKey = QStringLiteral("HKEY_CURRENT_USER\\Software\\%1\\%2")
                              .arg(QLatin1String(product::kMaker), QLatin1String(product::kName));
#else
const QString kOrganization = QString::fromLatin1(product::kMaker);
#endif

// "The setting "A" cannot be written to <where>: <why>.", or "The
// settings "A", "B" and "C" ...".
QString CannotWrite(const std::vector<SettingsStore::Value>& values, const QString& where, const QString& why) {
    QStringList names;
    for (const auto& value : values)
        names << StoreMessages::Quoted(value.first);
    //: %1 the setting's name in quotes, %2 the settings file or registry
    //: key, %3 why (a clause: "the disk is full").
    const QString text = names.size() == 1
                             ? QCoreApplication::translate("SettingsStore", "The setting %1 cannot be written to %2: %3.")
                             : QCoreApplication::translate("SettingsStore", "The settings %1 cannot be written to %2: %3.");
    return text.arg(StoreMessages::NameList(names), where, why);
}

QString PlayerName(int rank) {
    return QStringLiteral("Player%1").arg(rank);
}

QString ScoreName(int rank) {
    return QStringLiteral("Score%1").arg(rank);
}

// The names of the values the game keeps, as it spells them.
QStringList ValueNames() {
    QStringList names = {QStringLiteral("DisplayName"), QStringLiteral("Version"), QStringLiteral("URL"),
                         QStringLiteral("NField"),      QStringLiteral("NPair"),   QStringLiteral("HumanFirst"),
                         QStringLiteral("GameAll"),     QStringLiteral("GameWin")};
    for (int r = 1; r <= quinarelle::HighScoreTable::Ranks; ++r)
        names << PlayerName(r) << ScoreName(r);
    return names;
}

// Whether the store holds the table's entry at `rank`, name and moves.
bool StoredEntryMatches(const QMap<QString, QVariant>& stored, const quinarelle::HighScoreTable& table, int rank,
                        StoredValues::Typing typing) {
    const auto name = StoredValues::ToName(stored.value(PlayerName(rank)), typing);
    const auto score = StoredValues::ToInteger(stored.value(ScoreName(rank)), typing);
    // A missing value reads as no name and no number.
    return name && name->toStdString() == table.Player[rank] && score && *score == table.Score[rank];
}

// Adds or replaces values by name, keeping the first place of each name.
void Merge(std::vector<SettingsStore::Value>& into, const std::vector<SettingsStore::Value>& values) {
    for (const auto& value : values) {
        const auto same = std::find_if(into.begin(), into.end(),
                                       [&](const SettingsStore::Value& held) { return held.first == value.first; });
        if (same != into.end())
            same->second = value.second;
        else
            into.push_back(value);
    }
}

} // namespace

#ifdef Q_OS_WIN
SettingsStore::SettingsStore() : location_(kUserKey), registry_(true), started_(QDateTime::currentDateTimeUtc()) {}

SettingsStore::SettingsStore(const QString& location)
    : location_(location), registry_(RegistryStore::IsKeyPath(location)), started_(QDateTime::currentDateTimeUtc()) {}
#else
SettingsStore::SettingsStore()
    : location_(SettingsFile::NativeIniPath(kOrganization, kApplication)), started_(QDateTime::currentDateTimeUtc()) {}

SettingsStore::SettingsStore(const QString& location)
    : location_(location), started_(QDateTime::currentDateTimeUtc()) {}
#endif

SettingsStore::~SettingsStore() = default;

void SettingsStore::SetErrorReporter(ErrorReporter reporter) {
    reporter_ = std::move(reporter);
}

void SettingsStore::SetWriteObserver(WriteObserver observer) {
    observer_ = std::move(observer);
}

StoredValues::Typing SettingsStore::Typing() const {
    return registry_ ? StoredValues::Typing::Typed : StoredValues::Typing::Text;
}

QString SettingsStore::InKind(const char* inFile, const char* inRegistry) const {
    return QCoreApplication::translate("SettingsStore", registry_ ? inRegistry : inFile);
}

void SettingsStore::Report(const QString& message) const {
    if (reporter_)
        reporter_(message);
    else
        qWarning().noquote() << message;
}

void SettingsStore::ReportFault(const std::vector<Value>& event, const IniLines::Fault& fault) {
    // One box per fault: the saves that follow it find the same fault and
    // say nothing more.
    if (fault.reason == reportedFault_)
        return;
    reportedFault_ = fault.reason;
    Report(CannotWrite(event, QDir::toNativeSeparators(Location()), fault.reason) + QLatin1Char(' ') +
           InKind(QT_TRANSLATE_NOOP("SettingsStore", "The file is left as it is."),
                  QT_TRANSLATE_NOOP("SettingsStore", "The registry key is left as it is.")));
}

SettingsFile::Read SettingsStore::ReadStore() const {
    if (registry_)
        return RegistryStore::ReadValues(location_, ValueNames());
    return SettingsFile::ReadIni(location_);
}

std::optional<SettingsStore::Failure> SettingsStore::Save(std::vector<Value>& values,
                                                          const quinarelle::HighScoreTable* table) const {
    SettingsFile::Read read = ReadStore();
    if (read.fault)
        return Failure{read.fault, {}};
    if (table) {
        for (int rank = 1; rank <= quinarelle::HighScoreTable::Ranks; ++rank)
            if (!StoredEntryMatches(read.contents.values, *table, rank, Typing()))
                Merge(values, {String(PlayerName(rank), QString::fromStdString(table->Player[rank])),
                               Integer(ScoreName(rank), table->Score[rank])});
    }
    if (registry_) {
        if (const auto reason = RegistryStore::WriteValues(location_, values))
            return Failure{{}, *reason};
        return std::nullopt;
    }
    for (const auto& [name, value] : values)
        read.contents.texts.insert(name, IniValueText(value).value_or(QByteArray()));
    const QByteArray bytes = SettingsFile::Compose(read.contents.texts);
    // A file the next start would refuse is not written at all.
    if (const auto reason = SettingsFile::OverCaps(bytes))
        return Failure{IniLines::Fault{0, {}, *reason}, {}};
    if (const auto reason = SettingsFile::WriteIni(location_, bytes))
        return Failure{{}, *reason};
    SettingsFile::RemoveLeftoverTemporaries(location_, started_);
    return std::nullopt;
}

bool SettingsStore::Commit(const std::vector<Value>& event, const quinarelle::HighScoreTable* table) {
    if (!saving_ || event.empty())
        return false;
    // Each event carries the current values of what it changes, so the
    // latest of each name is the game's; the latest record's table is the
    // table shown, whatever ranks an earlier failed record wrote.
    Merge(unsaved_, event);
    if (table)
        unsavedTable_ = *table;
    std::vector<Value> values = unsaved_;
    if (const auto failure = Save(values, unsavedTable_ ? &*unsavedTable_ : nullptr)) {
        if (failure->fault) {
            ReportFault(event, *failure->fault);
        } else {
            Report(CannotWrite(event, QDir::toNativeSeparators(Location()), failure->reason) + QLatin1Char(' ') +
                   QCoreApplication::translate("SettingsStore",
                                               "The game keeps the values and tries again at its next save."));
        }
        return false;
    }
    reportedFault_.clear();
    unsaved_.clear();
    unsavedTable_.reset();
    if (observer_)
        for (const auto& [name, value] : values)
            observer_(name, value);
    return true;
}

bool SettingsStore::Write(const std::vector<Value>& values) {
    return Commit(values);
}

// Integers and booleans go in as typed integers: an INI file shows them as
// plain decimals ("7", "1", "0") and the registry keeps them as numbers.
SettingsStore::Value SettingsStore::Integer(const QString& name, std::int32_t value) {
    return {name, StoredValues::IntegerValue(value)};
}

SettingsStore::Value SettingsStore::Bool(const QString& name, bool value) {
    return {name, StoredValues::BooleanValue(value)};
}

SettingsStore::Value SettingsStore::String(const QString& name, const QString& value) {
    return {name, StoredValues::TextValue(value)};
}

bool SettingsStore::WriteRegString(const QString& name, const QString& value) {
    return Write({String(name, value)});
}

bool SettingsStore::WriteRegInteger(const QString& name, std::int32_t value) {
    return Write({Integer(name, value)});
}

bool SettingsStore::WriteRegBool(const QString& name, bool value) {
    return Write({Bool(name, value)});
}

bool SettingsStore::WriteHighScore(const quinarelle::HighScoreTable& table, int rank) {
    // Writing only the record's rank would keep a stored table that is out
    // of order (a hand edit, a value recreated with its default): that rank
    // may hold another entry than the one the player saw go.
    return Commit({String(PlayerName(rank), QString::fromStdString(table.Player[rank])),
                   Integer(ScoreName(rank), table.Score[rank])},
                  &table);
}

bool SettingsStore::LoadFailed(const QString& message, bool fileAtFault) {
    // Writing after a failed load would replace stored values with the
    // defaults that stand in for the ones not read.
    saving_ = false;
    if (fileAtFault)
        Report(message + QLatin1Char(' ') +
               InKind(QT_TRANSLATE_NOOP("SettingsStore", "Nothing will be saved until the file is corrected or "
                                                         "removed and the game is started again."),
                      QT_TRANSLATE_NOOP("SettingsStore", "Nothing will be saved until the registry key is corrected "
                                                         "or removed and the game is started again.")));
    else
        Report(message + QLatin1Char(' ') +
               QCoreApplication::translate("SettingsStore", "Nothing will be saved until the game is started again."));
    return false;
}

bool SettingsStore::Load(quinarelle::GameSession& session) {
    const QString file = QDir::toNativeSeparators(Location());
    const SettingsFile::Read read = ReadStore();
    if (read.fault)
        //: %1 the file's or the key's path, %2 why (a clause: "it is a
        //: folder, not a file").
        return LoadFailed(InKind(QT_TRANSLATE_NOOP("SettingsStore", "The settings file %1 cannot be used: %2."),
                                 QT_TRANSLATE_NOOP("SettingsStore", "The settings registry key %1 cannot be used: %2."))
                              .arg(file, read.fault->reason),
                          true);
    const QMap<QString, QVariant>& stored = read.contents.values;

    // What the load creates or rewrites, saved together at its end.
    std::vector<Value> toWrite;

    auto wrongType = [&](const QString& name, const QString& expected) {
        // The registry's box names every value it cannot take, with its range.
        if (registry_)
            return LoadFailed(RegistryLoadReport::BadValuesMessage(stored, file), true);
        return LoadFailed(StoreMessages::WrongType(name, file, expected, StoredValues::Describe(stored.value(name), Typing())),
                          true);
    };
    auto identification = [&](const QString& name, const QString& value) {
        const QVariant held = stored.value(name);
        if (held.typeId() != QMetaType::QString || held.toString() != value)
            toWrite.emplace_back(name, value);
    };
    auto integer = [&](const QString& name, std::int32_t& variable) {
        if (!stored.contains(name)) {
            toWrite.push_back(Integer(name, variable));
            return true;
        }
        const auto value = StoredValues::ToInteger(stored.value(name), Typing());
        if (!value)
            //: What a setting should be, after "it should be".
            return wrongType(name, QCoreApplication::translate("SettingsStore",
                                                               "a whole number from -2147483648 to 2147483647"));
        variable = *value;
        return true;
    };
    auto boolean = [&](const QString& name, bool& variable) {
        if (!stored.contains(name)) {
            toWrite.push_back(Bool(name, variable));
            return true;
        }
        const auto value = StoredValues::ToInteger(stored.value(name), Typing());
        if (!value)
            return wrongType(name, QCoreApplication::translate("SettingsStore",
                                                               "a whole number (0 for no, any other for yes)"));
        variable = *value != 0;
        return true;
    };
    auto text = [&](const QString& name, std::string& variable) {
        if (!stored.contains(name)) {
            toWrite.push_back(String(name, QString::fromStdString(variable)));
            return true;
        }
        const auto value = StoredValues::ToName(stored.value(name), Typing());
        if (!value)
            return wrongType(name, QCoreApplication::translate("SettingsStore", "text"));
        variable = value->toStdString();
        return true;
    };

    identification(QStringLiteral("DisplayName"), QString::fromLatin1(product::kName));
    identification(QStringLiteral("Version"), QString::fromLatin1(product::kVersion));
    identification(QStringLiteral("URL"), QString::fromLatin1(product::kWebAddress));

    // A value of the wrong type ends the load before anything is saved.
    if (!integer(QStringLiteral("NField"), session.NField) ||
        !integer(QStringLiteral("NPair"), session.NPair) ||
        !boolean(QStringLiteral("HumanFirst"), session.HumanFirst) ||
        !integer(QStringLiteral("GameAll"), session.GameAll) ||
        !integer(QStringLiteral("GameWin"), session.GameWin))
        return false;

    auto& table = session.Scores;
    for (int r = 1; r <= quinarelle::HighScoreTable::Ranks; ++r) {
        if (!text(PlayerName(r), table.Player[r]) || !integer(ScoreName(r), table.Score[r]))
            return false;
    }
    if (toWrite.empty())
        return true;
    // Whether there is a file to correct is known only before the save.
    const bool existed = registry_ || QFileInfo::exists(location_);
    if (const auto failure = Save(toWrite, nullptr)) {
        if (failure->fault)
            return LoadFailed(
                InKind(QT_TRANSLATE_NOOP("SettingsStore",
                                         "The settings file %1 cannot be completed with the settings it lacks: %2."),
                       QT_TRANSLATE_NOOP("SettingsStore",
                                         "The settings registry key %1 cannot be completed with the settings it lacks: %2."))
                    .arg(file, failure->fault->reason),
                true);
        if (!existed)
            return LoadFailed(QCoreApplication::translate("SettingsStore", "The settings file %1 cannot be created: %2.")
                                  .arg(file, failure->reason),
                              false);
        return LoadFailed(InKind(QT_TRANSLATE_NOOP("SettingsStore", "The settings file %1 cannot be written: %2."),
                                 QT_TRANSLATE_NOOP("SettingsStore", "The settings registry key %1 cannot be written: %2."))
                              .arg(file, failure->reason),
                          false);
    }
    if (observer_)
        for (const auto& [name, value] : toWrite)
            observer_(name, value);
    return true;
}
