// The store's load, writers and records, run against the store each
// system has: the settings file, and on Windows the registry. What only a
// file has (its text forms, its folder, special files) is skipped there.

#include "ActingUser.h"
#include "PrivateConfigHome.h"
#include "ScratchStore.h"
#include "game/GameSession.h"
#include "game/HighScoreTable.h"
#include "persistence/SettingsStore.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QRandomGenerator>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using quinarelle::GameSession;

namespace {

// The values a first start writes, in the stored form (decimal integers,
// booleans as 1/0).
const QMap<QString, QString> kFirstStart = {
    {"DisplayName", "Quinarelle"},
    {"Version", "1.0"},
    {"URL", "https://oakhollows.example/quinarelle"},
    {"NField", "1"},
    {"NPair", "1"},
    {"HumanFirst", "1"},
    {"GameAll", "0"},
    {"GameWin", "0"},
    {"Player1", "NoName"},
    {"Score1", "60"},
    {"Player2", "NoName"},
    {"Score2", "70"},
    {"Player3", "NoName"},
    {"Score3", "80"},
    {"Player4", "NoName"},
    {"Score4", "90"},
    {"Player5", "NoName"},
    {"Score5", "100"},
};

// The same values in the order a first start creates them.
const QStringList kLoadOrder = {"DisplayName", "Version", "URL", "NField", "NPair", "HumanFirst",
                                "GameAll", "GameWin", "Player1", "Score1", "Player2", "Score2",
                                "Player3", "Score3", "Player4", "Score4", "Player5", "Score5"};

// The values that hold text; all others hold numbers.
bool IsText(const QString& name) {
    return name == "DisplayName" || name == "Version" || name == "URL" || name.startsWith("Player");
}

// Values as another program would store them: numbers as integers.
QVariantMap Typed(const QMap<QString, QString>& texts) {
    QVariantMap values;
    for (auto it = texts.cbegin(); it != texts.cend(); ++it)
        values.insert(it.key(), IsText(it.key()) ? QVariant(it.value()) : QVariant(it.value().toInt()));
    return values;
}

// A complete store with some values replaced (or removed, when invalid).
QVariantMap FirstStartWith(const QVariantMap& changes) {
    QVariantMap values = Typed(kFirstStart);
    for (auto it = changes.cbegin(); it != changes.cend(); ++it) {
        if (it.value().isValid())
            values.insert(it.key(), it.value());
        else
            values.remove(it.key());
    }
    return values;
}

// The five ranks of a stored table.
QVariantMap Table(const QList<QPair<QString, int>>& entries) {
    QVariantMap values;
    for (int r = 1; r <= entries.size(); ++r) {
        values.insert(QStringLiteral("Player%1").arg(r), entries[r - 1].first);
        values.insert(QStringLiteral("Score%1").arg(r), entries[r - 1].second);
    }
    return values;
}

#ifndef Q_OS_WIN
ino_t InodeOf(const QString& path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}
#endif

} // namespace

class SettingsStoreTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_; // the folders of the tests of a file's path
    std::unique_ptr<ScratchStore> scratch_;
    QString path_; // the scratch store's location
    QStringList errors_;
    QStringList written_; // "name=value" of every value saved, in order

    SettingsStore Store(const QString& path) {
        SettingsStore store(path);
        store.SetErrorReporter([this](const QString& message) { errors_ << message; });
        store.SetWriteObserver([this](const QString& name, const QVariant& value) {
            written_ << name + '=' + value.toString();
        });
        return store;
    }
    SettingsStore Store() { return Store(path_); }

    // The store's values put there by another program.
    void Seed(const QVariantMap& values) { scratch_->Put(values); }
    bool OnRegistry() const { return scratch_->IsRegistry(); }

    void WriteFile(const QByteArray& contents) {
        QFile file(path_);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(contents);
    }
    QByteArray FileText() const {
        QFile file(path_);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Every stored value as the text QSettings reads back.
    QMap<QString, QString> Stored() const { return scratch_->Texts(); }
    // A complete store with one line replaced, for the type rules.
    QByteArray StoreWith(const QString& name, const QByteArray& line) const {
        QByteArray text = "[General]\n";
        for (auto it = kFirstStart.cbegin(); it != kFirstStart.cend(); ++it)
            text += it.key() == name ? line + '\n' : (it.key() + '=' + it.value() + '\n').toUtf8();
        return text;
    }

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(dir_.isValid());
        // An unprivileged user acting in a folder below must reach it.
        QVERIFY(QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                       QFile::ExeGroup | QFile::ExeOther));
    }

    void init() {
        errors_.clear();
        written_.clear();
        // A fresh store for every test and every row of data.
        scratch_ = std::make_unique<ScratchStore>();
        path_ = scratch_->Location();
    }
    void cleanup() { scratch_.reset(); }

    // The native store is the organization's folder in the user's config
    // area; checked under a private config folder, never the user's own. On
    // Windows it is the application's key in the user's registry, the one
    // QSettings names for them, without its leading backslash.
    void nativeStoreLocation() {
#ifdef Q_OS_WIN
        const QString key = QStringLiteral("HKEY_CURRENT_USER\\Software\\Oakhollows\\Quinarelle");
        QCOMPARE(SettingsStore().Location(), key);
        const QSettings named(QSettings::NativeFormat, QSettings::UserScope, "Oakhollows", "Quinarelle");
        QCOMPARE(named.fileName(), "\\" + key);
        return;
#endif
        const PrivateConfigHome config;
        QVERIFY(config.IsValid());
        SettingsStore native;
        QCOMPARE(native.Location(), config.FilePath(QStringLiteral("Oakhollows/Quinarelle.conf")));
        // The file QSettings itself names for the game's settings.
        const QSettings qtNamed(QSettings::NativeFormat, QSettings::UserScope, "Oakhollows", "Quinarelle");
        QCOMPARE(native.Location(), qtNamed.fileName());
    }

    // A first start creates the 18 values in their order, saved together;
    // a later start with nothing changed writes nothing at all.
    void firstStartWritesAllValues() {
        GameSession session;
        auto store = Store();
        QVERIFY(store.Load(session));
        QVERIFY2(errors_.isEmpty(), qPrintable(errors_.join('\n')));
        QCOMPARE(Stored(), kFirstStart);
        QStringList expected;
        for (const QString& name : kLoadOrder)
            expected << name + '=' + kFirstStart[name];
        QCOMPARE(written_, expected);
        // Integers and booleans are numbers: REG_DWORD in the registry,
        // plain decimals in the file.
        const QByteArray text = FileText();
        if (OnRegistry()) {
            for (const QString& name : kLoadOrder)
                QCOMPARE(scratch_->RegistryType(name), IsText(name) ? kRegSz : kRegDword);
        } else {
            for (const char* line : {"NField=1\n", "HumanFirst=1\n", "GameAll=0\n", "Score5=100\n"})
                QVERIFY2(text.contains(line), line);
        }

#ifndef Q_OS_WIN
        const ino_t inode = InodeOf(path_);
#endif
        const QVariantMap values = scratch_->Values();
        written_.clear();
        GameSession again;
        auto later = Store();
        QVERIFY(later.Load(again));
        QVERIFY(written_.isEmpty());
        QCOMPARE(scratch_->Values(), values);
        QCOMPARE(FileText(), text);
#ifndef Q_OS_WIN
        QCOMPARE(InodeOf(path_), inode); // not even rewritten with the same bytes
#endif
        QVERIFY(errors_.isEmpty());
    }

    // A start writes exactly the values that are missing or, for the
    // identification values, differ; in load order, and what the file
    // then holds is the same as one value at a time would have left.
    void loadWritesOnlyWhatDiffers_data() {
        QTest::addColumn<QVariantMap>("before");
        QTest::addColumn<QStringList>("writes");
        QTest::addColumn<QString>("nfield");
        QTest::newRow("all present") << FirstStartWith({}) << QStringList() << "1";
        QTest::newRow("old version, a score gone")
            << FirstStartWith({{"Version", "0.9"}, {"Score3", QVariant()}})
            << QStringList({"Version=1.0", "Score3=80"}) << "1";
        QTest::newRow("identification values only")
            << QVariantMap({{"NField", 3}})
            << QStringList({"DisplayName=Quinarelle", "Version=1.0", "URL=https://oakhollows.example/quinarelle",
                            "NPair=1", "HumanFirst=1", "GameAll=0", "GameWin=0", "Player1=NoName",
                            "Score1=60", "Player2=NoName", "Score2=70", "Player3=NoName", "Score3=80",
                            "Player4=NoName", "Score4=90", "Player5=NoName", "Score5=100"})
            << "3";
        QTest::newRow("identification as a list")
            << FirstStartWith({{"DisplayName", QStringList({"Quinarelle", "x"})}})
            << QStringList({"DisplayName=Quinarelle"}) << "1";
    }

    void loadWritesOnlyWhatDiffers() {
        QFETCH(QVariantMap, before);
        QFETCH(QStringList, writes);
        QFETCH(QString, nfield);
        Seed(before);
        GameSession session;
        auto store = Store();
        QVERIFY(store.Load(session));
        QVERIFY2(errors_.isEmpty(), qPrintable(errors_.join('\n')));
        QCOMPARE(written_, writes);
        auto expected = kFirstStart;
        expected["NField"] = nfield;
        QCOMPARE(Stored(), expected);
    }

    void storedValuesAreLoadedInStoredOrder() {
        Seed({{"NField", 3}, {"NPair", 2}, {"HumanFirst", 0}, {"GameAll", 12}, {"GameWin", -4}});
        Seed(Table({{"Ann", 90}, {"Bob", 40}, {"", -7}, {QStringLiteral("D\u00fcrer"), 2147483647},
                    {"Eve", -2147483647 - 1}}));
        GameSession session;
        auto store = Store();
        QVERIFY(store.Load(session));
        QVERIFY(errors_.isEmpty());
        QCOMPARE(session.NField, 3);
        QCOMPARE(session.NPair, 2);
        QCOMPARE(session.HumanFirst, false);
        QCOMPARE(session.GameAll, 12);
        QCOMPARE(session.GameWin, -4);
        const auto& t = session.Scores;
        // The load does not sort; that is the caller's step.
        QCOMPARE(t.Player[1], std::string("Ann"));
        QCOMPARE(t.Score[1], 90);
        QCOMPARE(t.Player[2], std::string("Bob"));
        QCOMPARE(t.Score[2], 40);
        QCOMPARE(t.Player[3], std::string());
        QCOMPARE(t.Score[3], -7);
        QCOMPARE(QString::fromStdString(t.Player[4]), QStringLiteral("D\u00fcrer"));
        QCOMPARE(t.Score[4], 2147483647);
        QCOMPARE(t.Score[5], -2147483647 - 1);
    }

    void deletedValueComesBackWithItsDefault() {
        Seed(FirstStartWith({{"NField", 3}, {"NPair", QVariant()}, {"Score3", QVariant()}, {"Player2", "Kim"}}));
        GameSession session;
        auto store = Store();
        QVERIFY(store.Load(session));
        QCOMPARE(session.NField, 3);
        QCOMPARE(session.NPair, 1);
        QCOMPARE(session.Scores.Player[2], std::string("Kim"));
        auto expected = kFirstStart;
        expected["NField"] = "3";
        expected["Player2"] = "Kim";
        QCOMPARE(Stored(), expected);
    }

    void identificationValuesAreRewritten() {
        Seed({{"DisplayName", "Something else"}, {"Version", "9.9"}, {"URL", "http://elsewhere.example"}});
        GameSession session;
        auto store = Store();
        QVERIFY(store.Load(session));
        const auto stored = Stored();
        QCOMPARE(stored["DisplayName"], QStringLiteral("Quinarelle"));
        QCOMPARE(stored["Version"], QStringLiteral("1.0"));
        QCOMPARE(stored["URL"], QStringLiteral("https://oakhollows.example/quinarelle"));
    }

    void integerRules_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("refusal"); // empty when accepted
        QTest::addColumn<int>("value");
        const QString kType = QStringLiteral("wrong type");
        const QString kForm = QStringLiteral("form that the game does not write");
        QTest::newRow("plain") << QByteArray("NField=7") << QString() << 7;
        QTest::newRow("negative") << QByteArray("NField=-3") << QString() << -3;
        QTest::newRow("plus sign") << QByteArray("NField=+12") << QString() << 12;
        QTest::newRow("leading zeros") << QByteArray("NField=007") << QString() << 7;
        QTest::newRow("largest") << QByteArray("NField=2147483647") << QString() << 2147483647;
        QTest::newRow("smallest") << QByteArray("NField=-2147483648") << QString() << (-2147483647 - 1);
        QTest::newRow("too large") << QByteArray("NField=2147483648") << kType << 0;
        QTest::newRow("too small") << QByteArray("NField=-2147483649") << kType << 0;
        QTest::newRow("huge") << QByteArray("NField=123456789012345678901234567890") << kType << 0;
        QTest::newRow("text") << QByteArray("NField=abc") << kType << 0;
        QTest::newRow("empty") << QByteArray("NField=") << kType << 0;
        QTest::newRow("fraction") << QByteArray("NField=1.5") << kType << 0;
        QTest::newRow("hex") << QByteArray("NField=0x10") << kType << 0;
        QTest::newRow("digits then text") << QByteArray("NField=2abc") << kType << 0;
        QTest::newRow("list") << QByteArray("NField=1, 2") << kType << 0;
        QTest::newRow("list not as written") << QByteArray("NField=1,2") << kForm << 0;
        QTest::newRow("typed other") << QByteArray("NField=@Rect(1 2 3 4)") << kForm << 0;
        QTest::newRow("spaced") << QByteArray("NField = 3") << QString("blanks around the name") << 0;
        QTest::newRow("escaped digit") << QByteArray("NField=\\x33") << kForm << 0;
    }

    // A value of the wrong type stops the load there: what came before is
    // loaded, everything after keeps its default, and nothing is written,
    // neither by the load nor for the rest of the run. A value written in a
    // form that saving would change refuses the whole file the same way.
    void integerRules() {
        SKIP_WITHOUT_FILE("these rows are INI text forms; typedValueRules has the registry's");
        QFETCH(QByteArray, line);
        QFETCH(QString, refusal);
        QFETCH(int, value);
        const bool accepted = refusal.isEmpty();
        WriteFile(StoreWith("NField", line).replace("NPair=1", "NPair=3").replace("GameAll=0\n", ""));
        const QByteArray before = FileText();
        GameSession session;
        auto store = Store();
        QCOMPARE(store.Load(session), accepted);
        if (accepted) {
            QVERIFY(errors_.isEmpty());
            QCOMPARE(session.NField, value);
            QCOMPARE(session.NPair, 3);
            return;
        }
        QCOMPARE(errors_.size(), 1);
        QVERIFY2(errors_[0].contains("\"NField\"") && errors_[0].contains(path_) &&
                     errors_[0].contains(refusal) && errors_[0].contains("Nothing will be saved"),
                 qPrintable(errors_[0]));
        QCOMPARE(session.NField, 1);
        QCOMPARE(session.NPair, 1);
        QVERIFY(!store.WriteRegInteger("GameAll", 1));
        QVERIFY(!store.WriteRegString("Player1", "Zoe"));
        QCOMPARE(errors_.size(), 1);
        QCOMPARE(FileText(), before);
    }

    void humanFirstIsTrueWhenNonZero_data() {
        QTest::addColumn<int>("stored");
        QTest::addColumn<bool>("humanFirst");
        QTest::newRow("0") << 0 << false;
        QTest::newRow("1") << 1 << true;
        QTest::newRow("2") << 2 << true;
        QTest::newRow("-1") << -1 << true;
    }

    void humanFirstIsTrueWhenNonZero() {
        QFETCH(int, stored);
        QFETCH(bool, humanFirst);
        Seed(FirstStartWith({{"HumanFirst", stored}}));
        GameSession session;
        session.HumanFirst = !humanFirst;
        auto store = Store();
        QVERIFY(store.Load(session));
        QCOMPARE(session.HumanFirst, humanFirst);
    }

    void humanFirstOfWrongTypeStopsTheLoad() {
        Seed(FirstStartWith({{"HumanFirst", "true"}, {"GameWin", 5}}));
        GameSession session;
        auto store = Store();
        QVERIFY(!store.Load(session));
        QCOMPARE(errors_.size(), 1);
        QVERIFY(errors_[0].contains("\"HumanFirst\""));
        QCOMPARE(session.HumanFirst, true);
        QCOMPARE(session.GameWin, 0);
    }

    // Values put in the store by another program, with the types it chose:
    // the file holds only text, so digits there are a number and a number a
    // name; the registry keeps types, so an integer must be a number (a
    // REG_DWORD, or a REG_QWORD in the 32-bit range) and a name text (REG_SZ).
    // A value refused stops the load there, and nothing is written.
    void typedValueRules_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QVariant>("fromFile");     // what loads; invalid when refused
        QTest::addColumn<QVariant>("fromRegistry"); // the same in the registry
        const QVariant refused;
        auto row = [](const char* tag, const char* name, const QVariant& stored, const QVariant& file,
                      const QVariant& registry) {
            QTest::newRow(tag) << QString(name) << stored << file << registry;
        };
        row("integer", "NField", 7, 7, 7);
        row("negative integer", "Score1", -5, -5, -5);
        row("digits as text", "NField", QString("7"), 7, refused);
        // The game writes REG_DWORD: a REG_QWORD is another type, in range or not.
        row("64-bit in range", "NField", qint64(7), 7, refused);
        row("64-bit, smallest 32-bit", "GameWin", qint64(-2147483647 - 1), -2147483647 - 1, refused);
        row("64-bit out of range", "NField", qint64(1) << 33, refused, refused);
        row("words", "NField", QString("abc"), refused, refused);
        row("list as integer", "NField", QStringList({"1", "2"}), refused, refused);
        row("boolean", "HumanFirst", 0, false, false);
        row("boolean as text", "HumanFirst", QString("0"), false, refused);
        row("name", "Player2", QString("Ann"), "Ann", "Ann");
        row("digits as name", "Player2", QString("42"), "42", "42");
        row("number as name", "Player2", 42, "42", refused);
        row("list as name", "Player2", QStringList({"Smith", "John"}), "Smith, John", refused);
    }

    void typedValueRules() {
        QFETCH(QString, name);
        QFETCH(QVariant, stored);
        QFETCH(QVariant, fromFile);
        QFETCH(QVariant, fromRegistry);
        const QVariant expected = OnRegistry() ? fromRegistry : fromFile;
        // GameAll missing: a complete load would write it.
        Seed(FirstStartWith({{name, stored}, {"NPair", 3}, {"GameAll", QVariant()}}));
        const QVariantMap before = scratch_->Values();
        GameSession session;
        auto store = Store();
        QCOMPARE(store.Load(session), expected.isValid());
        if (expected.isValid()) {
            QVERIFY2(errors_.isEmpty(), qPrintable(errors_.join('\n')));
            if (name == "HumanFirst")
                QCOMPARE(session.HumanFirst, expected.toBool());
            else if (name.startsWith("Player"))
                QCOMPARE(QString::fromStdString(session.Scores.Player[2]), expected.toString());
            else
                QCOMPARE(name == "NField" ? session.NField : name == "Score1" ? session.Scores.Score[1] : session.GameWin,
                         expected.toInt());
            QCOMPARE(session.NPair, 3);
            return;
        }
        QCOMPARE(errors_.size(), 1);
        QVERIFY2(errors_[0].contains('"' + name + '"') && errors_[0].contains("wrong type") &&
                     errors_[0].contains(QDir::toNativeSeparators(path_)) &&
                     errors_[0].contains("Nothing will be saved"),
                 qPrintable(errors_[0]));
        QVERIFY(written_.isEmpty());
        QVERIFY(!store.WriteRegInteger("GameAll", 1));
        QCOMPARE(errors_.size(), 1);
        QCOMPARE(scratch_->Values(), before);
    }

    void nameRules_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("name");
        QTest::newRow("NUL as Qt writes it") << QByteArray("Player2=@String(Ann\\0\\x42ob)") << true
                                             << QStringLiteral("Ann");
        QTest::newRow("empty") << QByteArray("Player2=") << true << QString();
        QTest::newRow("quoted") << QByteArray("Player2=\"Smith, John\"") << true << QStringLiteral("Smith, John");
        QTest::newRow("unquoted commas") << QByteArray("Player2=Smith, John") << true << QStringLiteral("Smith, John");
        QTest::newRow("digits") << QByteArray("Player2=42") << true << QStringLiteral("42");
        QTest::newRow("utf-8") << QByteArray("Player2=Zo\xc3\xab") << true << QStringLiteral("Zo\u00eb");
        // Forms that read as a name but that saving would write otherwise.
        QTest::newRow("NUL escape") << QByteArray("Player2=Ann\\0Bob") << false << QStringLiteral("NoName");
        QTest::newRow("leading NUL") << QByteArray("Player2=\\0Bob") << false << QStringLiteral("NoName");
        QTest::newRow("hex escapes") << QByteArray("Player2=D\\xfc\\x72\\x65r") << false << QStringLiteral("NoName");
        QTest::newRow("commas, no blank") << QByteArray("Player2=Smith,John") << false << QStringLiteral("NoName");
        QTest::newRow("needless quotes") << QByteArray("Player2=\"Ann\"") << false << QStringLiteral("NoName");
        QTest::newRow("trailing blank") << QByteArray("Player2=Ann ") << false << QStringLiteral("NoName");
        QTest::newRow("comment after") << QByteArray("Player2=Ann ;note") << false << QStringLiteral("NoName");
        QTest::newRow("raw tab") << QByteArray("Player2=A\tnn") << false << QStringLiteral("NoName");
        QTest::newRow("byte array") << QByteArray("Player2=@ByteArray(Ann)") << false << QStringLiteral("NoName");
        QTest::newRow("variant") << QByteArray("Player2=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)") << false
                                 << QStringLiteral("NoName");
        QTest::newRow("invalid") << QByteArray("Player2=@Invalid()") << false << QStringLiteral("NoName");
    }

    void nameRules() {
        SKIP_WITHOUT_FILE("these rows are INI text forms; typedValueRules has the registry's");
        QFETCH(QByteArray, line);
        QFETCH(bool, accepted);
        QFETCH(QString, name);
        WriteFile(StoreWith("Player2", line).replace("NField=1", "NField=2"));
        const QByteArray before = FileText();
        GameSession session;
        auto store = Store();
        QCOMPARE(store.Load(session), accepted);
        QCOMPARE(QString::fromStdString(session.Scores.Player[2]), name);
        if (accepted) {
            QVERIFY(errors_.isEmpty());
            return;
        }
        // The whole file is refused before anything is read from it.
        QCOMPARE(session.NField, 1);
        QCOMPARE(errors_.size(), 1);
        QVERIFY2(errors_[0].contains("\"Player2\"") && errors_[0].contains(path_), qPrintable(errors_[0]));
        QCOMPARE(FileText(), before);
    }

    // The writers' stored form reads back through the load unchanged,
    // whatever characters a name holds.
    void writersRoundTrip_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("loaded"); // cut at the first NUL
        auto row = [](const char* tag, const QString& name) {
            const qsizetype nul = name.indexOf(QChar(u'\0'));
            QTest::newRow(tag) << name << (nul < 0 ? name : name.left(nul));
        };
        row("plain", QStringLiteral("Zoe"));
        row("comma", QStringLiteral("Smith, John"));
        row("at sign", QStringLiteral("@home"));
        row("two at signs", QStringLiteral("@@x"));
        row("looks typed", QStringLiteral("@String(x)"));
        row("ini syntax", QStringLiteral("[x] a=b; c # d \"q\" \\"));
        row("spaces", QStringLiteral("  padded  "));
        row("only blanks", QStringLiteral("   "));
        row("unicode", QStringLiteral("\u00c5sa \u4e2d\u6587"));
        row("beyond the BMP", QString::fromUtf8("smile \xf0\x9f\x98\x80!"));
        row("empty", QString());
        row("controls", QStringLiteral("a\tb\nc\rd\x01" "e\x1f" "f\x7fg"));
        row("NUL then hex digits", QStringLiteral("Ann") + QChar(u'\0') + QStringLiteral("BEEF"));
        row("control then hex digit", QStringLiteral("x\x02" "Ab"));
    }

    void writersRoundTrip() {
        QFETCH(QString, name);
        QFETCH(QString, loaded);
        auto store = Store();
        QVERIFY(store.WriteRegString("Player3", name));
        QVERIFY(store.WriteRegInteger("Score3", 75));
        QVERIFY(store.WriteRegInteger("GameWin", -2));
        QVERIFY(store.WriteRegBool("HumanFirst", false));
        QVERIFY(errors_.isEmpty());
        if (OnRegistry()) {
            QCOMPARE(scratch_->RegistryType("Player3"), kRegSz);
            QCOMPARE(scratch_->RegistryType("Score3"), kRegDword);
            QCOMPARE(scratch_->RegistryType("HumanFirst"), kRegDword);
        } else {
            const QByteArray text = FileText();
            QVERIFY(text.contains("Score3=75\n"));
            QVERIFY(text.contains("HumanFirst=0\n"));
        }
        GameSession session;
        QVERIFY2(store.Load(session), qPrintable(errors_.join('\n')));
        QCOMPARE(QString::fromStdString(session.Scores.Player[3]), loaded);
        QCOMPARE(session.Scores.Score[3], 75);
        QCOMPARE(session.GameWin, -2);
        QCOMPARE(session.HumanFirst, false);
    }

    // Whatever a name holds, the file the store wrote passes its own check:
    // names of random characters, the troublesome ones often.
    void writtenNamesAreAlwaysAccepted() {
        const QString alphabet = QStringLiteral(" ,;=\"\\@#[]()%/aAfF09xz\t\n\r\x01\x7f\u00e9\u4e2d") + QChar(u'\0');
        const QString astral = QString::fromUtf8("\xf0\x9f\x98\x80");
        QRandomGenerator random(20261216);
        auto store = Store();
        for (int round = 0; round < 300; ++round) {
            QString name;
            const int length = random.bounded(12);
            for (int i = 0; i < length; ++i)
                name += random.bounded(16) == 0 ? astral : QString(alphabet[random.bounded(alphabet.size())]);
            QVERIFY(store.WriteRegString("Player1", name));
            GameSession session;
            QVERIFY2(store.Load(session), qPrintable(name.toUtf8().toPercentEncoding() + ": " + errors_.join('\n')));
            const qsizetype nul = name.indexOf(QChar(u'\0'));
            QCOMPARE(QString::fromStdString(session.Scores.Player[1]), nul < 0 ? name : name.left(nul));
        }
    }

    // A writer changes its one value and leaves every other as it was.
    void writerTouchesOnlyItsValue() {
        GameSession session;
        auto store = Store();
        QVERIFY(store.Load(session));
        QVERIFY(store.WriteRegBool("HumanFirst", true));
        QVERIFY(store.WriteRegInteger("NPair", 3));
        auto expected = kFirstStart;
        expected["NPair"] = "3";
        QCOMPARE(Stored(), expected);
    }

    // The store's file cannot be read or written: each case is reported
    // naming the file and the reason, and the load leaves every default.
    // After that failed load the writers write and report nothing; a store
    // that did not load (the file went bad during play) reports each
    // failed write, but a fault of the path only once.
    void unusableStore_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("failsAt"); // what the load could not do; none when unreadable
        QTest::addColumn<int>("writerReports");
        QTest::newRow("path is a folder") << "folder" << "folder" << QString() << 1;
        QTest::newRow("folder path through a file") << "under file" << "is not a folder" << "cannot be created" << 3;
        QTest::newRow("read-only folder") << "read-only folder" << "cannot be written" << "cannot be created" << 3;
    }

    void unusableStore() {
        SKIP_WITHOUT_FILE("a path that is a folder, goes through a file or lies in a read-only folder");
#ifndef Q_OS_WIN
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QFETCH(QString, failsAt);
        QFETCH(int, writerReports);
        QString path;
        std::unique_ptr<ActingUser> user;
        if (kind == "folder") {
            path = dir_.filePath("a-folder.ini");
            QVERIFY(QDir().mkpath(path));
        } else if (kind == "under file") {
            const QString file = dir_.filePath("plain-file");
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.close();
            path = file + "/settings.ini";
        } else {
            const QString folder = dir_.filePath("read-only");
            QVERIFY(QDir().mkpath(folder));
            user = std::make_unique<ActingUser>(folder);
            if (!user->Ready())
                QSKIP("cannot act as an unprivileged user, so a folder cannot be made read-only");
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
            path = folder + "/settings.ini";
        }
        GameSession session;
        session.Scores.Player[1] = "Before";
        auto store = Store(path);
        QVERIFY(!store.Load(session));
        QCOMPARE(errors_.size(), 1);
        QVERIFY2(errors_[0].contains(path) && errors_[0].contains(reason), qPrintable(errors_[0]));
        // No file to correct when it could not even be made, and no one
        // value named when none could be written.
        if (!failsAt.isEmpty())
            QVERIFY2(errors_[0].contains(failsAt) && errors_[0].contains("until the game is started again") &&
                         !errors_[0].contains("corrected or removed") && !errors_[0].contains("DisplayName"),
                     qPrintable(errors_[0]));
        QCOMPARE(session.NField, 1);
        QCOMPARE(session.Scores.Player[1], std::string("Before"));
        QVERIFY(!store.Saving());
        QVERIFY(!store.WriteRegInteger("GameAll", 5));
        QCOMPARE(errors_.size(), 1);

        errors_.clear();
        auto unloaded = Store(path);
        QVERIFY(!unloaded.WriteRegInteger("GameAll", 5));
        QVERIFY(!unloaded.WriteRegString("Player1", "Zoe"));
        QVERIFY(!unloaded.WriteRegBool("HumanFirst", false));
        QCOMPARE(errors_.size(), writerReports);
        QVERIFY2(errors_[0].contains("\"GameAll\"") && errors_[0].contains(path) && errors_[0].contains(reason),
                 qPrintable(errors_[0]));
        QVERIFY(written_.isEmpty());
#endif
    }

    // A path that is not a regular file is reported and never opened: a
    // pipe would block the game before its window shows.
    void specialFilesAreNotOpened_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("pipe") << "pipe" << "not a regular file";
        QTest::newRow("device") << "device" << "not a regular file";
        QTest::newRow("dangling link") << "dangling link" << "does not exist";
    }

    void specialFilesAreNotOpened() {
        SKIP_WITHOUT_FILE("pipes, devices and links are kinds of files");
#ifndef Q_OS_WIN
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        const QByteArray native = QFile::encodeName(path_);
        if (kind == "pipe")
            QCOMPARE(::mkfifo(native.constData(), 0600), 0);
        else if (kind == "device")
            QVERIFY(QFile::link("/dev/zero", path_));
        else
            QVERIFY(QFile::link(dir_.filePath("nowhere/settings.ini"), path_));

        // A reader on the pipe lets a non-blocking writer open it; the
        // writer's close then also frees a reader that would block.
        std::atomic<bool> done{false};
        std::atomic<bool> readerSeen{false};
        std::thread watcher([&] {
            while (!done) {
                const int fd = kind == "pipe" ? ::open(native.constData(), O_WRONLY | O_NONBLOCK) : -1;
                if (fd >= 0) {
                    readerSeen = true;
                    ::close(fd);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        });
        GameSession session;
        auto store = Store();
        const bool loaded = store.Load(session);
        QVERIFY(!store.WriteRegInteger("GameAll", 3));
        auto unloaded = Store();
        const bool written = unloaded.WriteRegInteger("GameAll", 3);
        done = true;
        watcher.join();

        QVERIFY(!loaded);
        QVERIFY(!written);
        QVERIFY(!readerSeen);
        QCOMPARE(errors_.size(), 2);
        for (const QString& error : errors_)
            QVERIFY2(error.contains(path_) && error.contains(reason), qPrintable(error));
        QVERIFY(QFileInfo(path_).isSymLink() || kind == "pipe");
#endif
    }

    // Files that a save would not write back line for line are reported and
    // left byte for byte as they are: by the load, by the writers after it
    // (silently), and by the writers of a store that finds them during
    // play (reported once for the two counters of a game).
    void refusedFiles_data() {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("reason");
        const QByteArray ok = "[General]\nGameAll=500\nGameWin=200\nPlayer1=Zed\nScore1=3\n";
        QTest::newRow("garbage line")
            << QByteArray("[General]\nNField=2\ngarbage line\nHumanFirst=1\nGameAll=500\nGameWin=200\n"
                          "Player1=Zed\nScore1=3\n")
            << "line 3 (\"garbage line\") is not of the form name=value (format error)";
        QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF") + ok << "byte-order mark";
        QTest::newRow("comment") << QByteArray(ok).replace("GameAll", "; mine\nGameAll") << "line 2 is a comment";
        QTest::newRow("hash comment") << ok + "# mine\n" << "line 6 is a comment";
        QTest::newRow("duplicate key") << ok + "GameAll=7\n" << "sets \"GameAll\" a second time";
        QTest::newRow("duplicate section") << ok + "[General]\nNField=2\n" << "repeats the section [General]";
        QTest::newRow("other section") << ok + "[Extra]\nx=1\n" << "section \"[Extra]\"";
        QTest::newRow("general in lower case") << ok + "[general]\nx=1\n" << "section \"[general]\"";
        QTest::newRow("unfinished section") << ok + "[General\n" << "format error";
        QTest::newRow("invalid UTF-8") << QByteArray(ok).replace("Zed", "Z\xe9\x64") << "line 4 is not valid UTF-8";
        QTest::newRow("variant value") << ok + "NField=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x3)\n" << "\"NField\"";
        QTest::newRow("name before the section") << QByteArray("NField=2\n") + ok << "before the section";
        QTest::newRow("escaped name") << ok + "Game%41ll=1\n" << "name that the game does not write";
        QTest::newRow("continued line") << ok + "Player2=Ann\\\nBob\n" << "line 7 (\"Bob\")";
        QTest::newRow("lone carriage return") << QByteArray(ok).replace("\nScore1", "\rScore1") << "format error";
    }

    void refusedFiles() {
        SKIP_WITHOUT_FILE("these are INI text forms that a save would change");
        QFETCH(QByteArray, contents);
        QFETCH(QString, reason);
        WriteFile(contents);
        GameSession session;
        auto store = Store();
        QVERIFY(!store.Load(session));
        QCOMPARE(errors_.size(), 1);
        QVERIFY2(errors_[0].contains(path_) && errors_[0].contains(reason) &&
                     errors_[0].contains("Nothing will be saved until the file is corrected or removed"),
                 qPrintable(errors_[0]));
        QCOMPARE(session.GameAll, 0); // nothing read from a file not trusted
        QCOMPARE(FileText(), contents);
        QVERIFY(!store.WriteRegInteger("GameAll", 1));
        QVERIFY(!store.WriteRegInteger("GameWin", 1));
        QCOMPARE(errors_.size(), 1);
        QCOMPARE(FileText(), contents);

        auto unloaded = Store();
        QVERIFY(!unloaded.WriteRegInteger("GameAll", 1));
        QVERIFY(!unloaded.WriteRegInteger("GameWin", 1));
        QCOMPARE(errors_.size(), 2);
        QVERIFY2(errors_[1].contains(path_) && errors_[1].contains(reason) && errors_[1].contains("\"GameAll\""),
                 qPrintable(errors_[1]));
        QCOMPARE(FileText(), contents);
        QVERIFY(written_.isEmpty());
    }

    // What a save changes without losing anything: the order of the lines,
    // empty lines, CR LF line ends, a last line without its end.
    void harmlessLayoutsAreAccepted_data() {
        QTest::addColumn<QByteArray>("contents");
        QTest::newRow("any order") << QByteArray("[General]\nScore1=3\nPlayer1=Zed\nGameAll=500\n");
        QTest::newRow("empty lines") << QByteArray("\n[General]\n\nPlayer1=Zed\n\nScore1=3\nGameAll=500\n\n");
        QTest::newRow("CR LF") << QByteArray("[General]\r\nPlayer1=Zed\r\nScore1=3\r\nGameAll=500\r\n");
        QTest::newRow("no last line end") << QByteArray("[General]\nPlayer1=Zed\nScore1=3\nGameAll=500");
        QTest::newRow("a value the game does not use")
            << QByteArray("[General]\nPlayer1=Zed\nScore1=3\nGameAll=500\nTheme=dark\n");
    }

    void harmlessLayoutsAreAccepted() {
        SKIP_WITHOUT_FILE("these are layouts of INI text (line ends, empty lines, order)");
        QFETCH(QByteArray, contents);
        WriteFile(contents);
        GameSession session;
        auto store = Store();
        QVERIFY2(store.Load(session), qPrintable(errors_.join('\n')));
        QCOMPARE(session.GameAll, 500);
        QCOMPARE(session.Scores.Player[1], std::string("Zed"));
        QVERIFY(store.WriteRegInteger("GameWin", 4));
        auto expected = kFirstStart;
        expected["GameAll"] = "500";
        expected["GameWin"] = "4";
        expected["Player1"] = "Zed";
        expected["Score1"] = "3";
        if (contents.contains("Theme"))
            expected["Theme"] = "dark";
        QCOMPARE(Stored(), expected);
    }

    // A file that goes bad while the game runs (edited by hand, say) is
    // reported at the next write, once, and left as it is; the writes go on
    // once it is put right, and a new fault is reported again.
    void fileBrokenDuringPlay() {
        SKIP_WITHOUT_FILE("the file is broken by INI lines that a save would change");
        GameSession session;
        auto store = Store();
        QVERIFY(store.Load(session));
        const QByteArray broken = FileText() + "oops\n";
        WriteFile(broken);
        QVERIFY(!store.WriteRegInteger("GameAll", 1));
        QVERIFY(!store.WriteRegInteger("GameWin", 1));
        QCOMPARE(errors_.size(), 1);
        QVERIFY2(errors_[0].contains("\"GameAll\"") && errors_[0].contains("format error"), qPrintable(errors_[0]));
        QCOMPARE(FileText(), broken);

        WriteFile(QByteArray(broken).replace("oops\n", ""));
        QVERIFY(store.WriteRegInteger("GameAll", 2));
        QCOMPARE(Stored().value("GameAll"), QStringLiteral("2"));
        WriteFile(FileText() + "; note\n");
        QVERIFY(!store.WriteRegInteger("GameAll", 3));
        QCOMPARE(errors_.size(), 2);
        QVERIFY(errors_[1].contains("comment"));
    }

    // A record writes its own two values; when the stored table is not the
    // one in memory (stored out of order, a value recreated with its
    // default), every rank that differs is written after them, so the file
    // holds the table the player saw.
    void recordKeepsTheStoredTableAsShown_data() {
        QTest::addColumn<QVariantMap>("table"); // the stored ranks 1..5
        QTest::addColumn<int>("moves");
        QTest::addColumn<QStringList>("writes");
        QTest::newRow("stored in order")
            << Table({{"A", 10}, {"B", 20}, {"C", 30}, {"D", 40}, {"E", 50}})
            << 25 << QStringList({"Player3=Zoe", "Score3=25"});
        // Sorted in memory: B -5, C 60, D 60, E 70, A 100 (each sort turns
        // the two 60s); a win in 5 takes rank 2 and drops C, while rank 2
        // of the file holds B.
        QTest::newRow("stored out of order")
            << Table({{"A", 100}, {"B", -5}, {"C", 60}, {"D", 60}, {"E", 70}})
            << 5
            << QStringList({"Player2=Zoe", "Score2=5", "Player1=B", "Score1=-5", "Player3=D", "Score3=60",
                            "Player4=E", "Score4=70", "Player5=A", "Score5=100"});
    }

    void recordKeepsTheStoredTableAsShown() {
        QFETCH(QVariantMap, table);
        QFETCH(int, moves);
        QFETCH(QStringList, writes);
        Seed(table);
        GameSession session;
        auto store = Store();
        QVERIFY(store.Load(session));
        quinarelle::SortHighScores(session.Scores);
        // CheckScore and the dialog each sort once more before the rank is
        // taken.
        quinarelle::SortHighScores(session.Scores);
        quinarelle::SortHighScores(session.Scores);
        const int rank = quinarelle::FindRecordRank(session.Scores, static_cast<std::uint16_t>(moves));
        QVERIFY(rank > 0);
        session.Scores.Player[rank] = "Zoe";
        session.Scores.Score[rank] = moves;
        written_.clear();
        QVERIFY(store.WriteHighScore(session.Scores, rank));
        QCOMPARE(written_, writes);

        GameSession next;
        auto again = Store();
        QVERIFY(again.Load(next));
        for (int r = 1; r <= 5; ++r) {
            QCOMPARE(next.Scores.Player[r], session.Scores.Player[r]);
            QCOMPARE(next.Scores.Score[r], session.Scores.Score[r]);
        }
        QVERIFY(errors_.isEmpty());
    }

    // A file the store cannot parse is reported and left exactly as it is:
    // neither the load nor a writer rewrites it from the part it understood.
    void malformedStoreIsNotRewritten() {
        SKIP_WITHOUT_FILE("a malformed store is one of unfinished INI lines");
        const QByteArray broken = "[General]\nNField=3\nPlayer1=Keep me\n[unfinished\nGameAll=9\n";
        WriteFile(broken);
        GameSession session;
        auto store = Store();
        QVERIFY(!store.Load(session));
        QCOMPARE(errors_.size(), 1);
        QVERIFY2(errors_[0].contains("format"), qPrintable(errors_[0]));
        QCOMPARE(session.NField, 1);
        QVERIFY(!store.WriteRegInteger("GameAll", 10));
        QCOMPARE(errors_.size(), 1);
        QCOMPARE(FileText(), broken);

        // Once the file is put right, the next run reads and writes it.
        WriteFile("[General]\nNField=3\nPlayer1=Keep me\nGameAll=9\n");
        QVERIFY(!store.WriteRegInteger("GameAll", 10));
        auto nextRun = Store();
        QVERIFY(nextRun.Load(session));
        QVERIFY(nextRun.WriteRegInteger("GameAll", 10));
        QCOMPARE(session.GameAll, 9);
        QCOMPARE(Stored().value("GameAll"), QStringLiteral("10"));
        QCOMPARE(session.Scores.Player[1], std::string("Keep me"));
        QCOMPARE(errors_.size(), 1);
    }
};

QTEST_GUILESS_MAIN(SettingsStoreTest)
#include "tst_SettingsStore.moc"
