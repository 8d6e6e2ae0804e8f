#include "game/GameSession.h"
#include "persistence/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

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

} // namespace

class SettingsStoreTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    QString path_;
    QStringList errors_;
    int files_ = 0;

    SettingsStore Store(const QString& path) {
        SettingsStore store(path);
        store.SetErrorReporter([this](const QString& message) { errors_ << message; });
        return store;
    }
    SettingsStore Store() { return Store(path_); }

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
    QMap<QString, QString> Stored() const {
        QSettings settings(path_, QSettings::IniFormat);
        QMap<QString, QString> values;
        for (const QString& key : settings.allKeys())
            values.insert(key, settings.value(key).toString());
        return values;
    }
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
    }

    void init() {
        errors_.clear();
        // A fresh file for every test and every row of data.
        path_ = dir_.filePath(QStringLiteral("store-%1.ini").arg(++files_));
    }

    // The native store is the organization's folder in the user's config
    // area; checked under a private config folder, never the user's own.
    void nativeStoreLocation() {
        QTemporaryDir config;
        QVERIFY(config.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config.path());
        SettingsStore native;
        QCOMPARE(native.Location(), config.filePath(QStringLiteral("Oakhollows/Quinarelle.conf")));
    }

    void firstStartWritesAllValues() {
        GameSession session;
        auto store = Store();
        QVERIFY(store.Load(session));
        QVERIFY2(errors_.isEmpty(), qPrintable(errors_.join('\n')));
        QCOMPARE(Stored(), kFirstStart);
        // Integers and booleans read like registry numbers in the file.
        const QByteArray text = FileText();
        for (const char* line : {"NField=1\n", "HumanFirst=1\n", "GameAll=0\n", "Score5=100\n"})
            QVERIFY2(text.contains(line), line);
    }

    void storedValuesAreLoadedInStoredOrder() {
        WriteFile("[General]\nNField=3\nNPair=2\nHumanFirst=0\nGameAll=12\nGameWin=-4\n"
                  "Player1=Ann\nScore1=90\nPlayer2=Bob\nScore2=40\nPlayer3=\nScore3=-7\n"
                  "Player4=D\\xfc\\x72\\x65r\nScore4=2147483647\nPlayer5=Eve\nScore5=-2147483648\n");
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
        WriteFile(StoreWith("NField", "NField=3").replace("NPair=1\n", "").replace("Score3=80\n", "")
                      .replace("Player2=NoName", "Player2=Kim"));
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
        WriteFile("[General]\nDisplayName=Something else\nVersion=9.9\nURL=http://elsewhere.example\n");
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
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("value");
        QTest::newRow("plain") << QByteArray("NField=7") << true << 7;
        QTest::newRow("negative") << QByteArray("NField=-3") << true << -3;
        QTest::newRow("plus sign") << QByteArray("NField=+12") << true << 12;
        QTest::newRow("leading zeros") << QByteArray("NField=007") << true << 7;
        QTest::newRow("largest") << QByteArray("NField=2147483647") << true << 2147483647;
        QTest::newRow("smallest") << QByteArray("NField=-2147483648") << true << (-2147483647 - 1);
        QTest::newRow("too large") << QByteArray("NField=2147483648") << false << 0;
        QTest::newRow("too small") << QByteArray("NField=-2147483649") << false << 0;
        QTest::newRow("huge") << QByteArray("NField=123456789012345678901234567890") << false << 0;
        QTest::newRow("text") << QByteArray("NField=abc") << false << 0;
        QTest::newRow("empty") << QByteArray("NField=") << false << 0;
        QTest::newRow("fraction") << QByteArray("NField=1.5") << false << 0;
        QTest::newRow("hex") << QByteArray("NField=0x10") << false << 0;
        QTest::newRow("digits then text") << QByteArray("NField=2abc") << false << 0;
        QTest::newRow("list") << QByteArray("NField=1,2") << false << 0;
        QTest::newRow("typed other") << QByteArray("NField=@Rect(1 2 3 4)") << false << 0;
    }

    // A value of the wrong type stops the load there: what came before is
    // loaded, everything after keeps its default and nothing after it is
    // written.
    void integerRules() {
        QFETCH(QByteArray, line);
        QFETCH(bool, accepted);
        QFETCH(int, value);
        WriteFile(StoreWith("NField", line).replace("NPair=1", "NPair=3").replace("GameAll=0\n", ""));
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
                     errors_[0].contains("wrong type"),
                 qPrintable(errors_[0]));
        QCOMPARE(session.NField, 1);
        QCOMPARE(session.NPair, 1);
        QVERIFY(!Stored().contains("GameAll"));
    }

    void humanFirstIsTrueWhenNonZero_data() {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<bool>("humanFirst");
        QTest::newRow("0") << QByteArray("0") << false;
        QTest::newRow("1") << QByteArray("1") << true;
        QTest::newRow("2") << QByteArray("2") << true;
        QTest::newRow("-1") << QByteArray("-1") << true;
    }

    void humanFirstIsTrueWhenNonZero() {
        QFETCH(QByteArray, stored);
        QFETCH(bool, humanFirst);
        WriteFile(StoreWith("HumanFirst", "HumanFirst=" + stored));
        GameSession session;
        session.HumanFirst = !humanFirst;
        auto store = Store();
        QVERIFY(store.Load(session));
        QCOMPARE(session.HumanFirst, humanFirst);
    }

    void humanFirstOfWrongTypeStopsTheLoad() {
        WriteFile(StoreWith("HumanFirst", "HumanFirst=true").replace("GameWin=0", "GameWin=5"));
        GameSession session;
        auto store = Store();
        QVERIFY(!store.Load(session));
        QCOMPARE(errors_.size(), 1);
        QVERIFY(errors_[0].contains("\"HumanFirst\""));
        QCOMPARE(session.HumanFirst, true);
        QCOMPARE(session.GameWin, 0);
    }

    void nameRules_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("name");
        QTest::newRow("NUL escape cuts") << QByteArray("Player2=Ann\\0Bob") << QStringLiteral("Ann");
        QTest::newRow("NUL as Qt writes it") << QByteArray("Player2=@String(Ann\\0\\x42ob)") << QStringLiteral("Ann");
        QTest::newRow("leading NUL") << QByteArray("Player2=\\0Bob") << QString();
        QTest::newRow("empty") << QByteArray("Player2=") << QString();
        QTest::newRow("quoted") << QByteArray("Player2=\"Smith, John\"") << QStringLiteral("Smith, John");
        QTest::newRow("unquoted commas") << QByteArray("Player2=Smith, John") << QStringLiteral("Smith, John");
        QTest::newRow("digits") << QByteArray("Player2=42") << QStringLiteral("42");
        QTest::newRow("utf-8") << QByteArray("Player2=Zo\xc3\xab") << QStringLiteral("Zo\u00eb");
    }

    void nameRules() {
        QFETCH(QByteArray, line);
        QFETCH(QString, name);
        WriteFile(StoreWith("Player2", line));
        GameSession session;
        auto store = Store();
        QVERIFY(store.Load(session));
        QVERIFY(errors_.isEmpty());
        QCOMPARE(QString::fromStdString(session.Scores.Player[2]), name);
    }

    // The writers' stored form reads back through the load unchanged,
    // whatever characters a name holds.
    void writersRoundTrip_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << QStringLiteral("Zoe");
        QTest::newRow("comma") << QStringLiteral("Smith, John");
        QTest::newRow("at sign") << QStringLiteral("@home");
        QTest::newRow("ini syntax") << QStringLiteral("[x] a=b; c # d \"q\" \\");
        QTest::newRow("spaces") << QStringLiteral("  padded  ");
        QTest::newRow("unicode") << QStringLiteral("\u00c5sa \u4e2d\u6587");
        QTest::newRow("empty") << QString();
    }

    void writersRoundTrip() {
        QFETCH(QString, name);
        auto store = Store();
        QVERIFY(store.WriteRegString("Player3", name));
        QVERIFY(store.WriteRegInteger("Score3", 75));
        QVERIFY(store.WriteRegInteger("GameWin", -2));
        QVERIFY(store.WriteRegBool("HumanFirst", false));
        QVERIFY(errors_.isEmpty());
        const QByteArray text = FileText();
        QVERIFY(text.contains("Score3=75\n"));
        QVERIFY(text.contains("HumanFirst=0\n"));
        GameSession session;
        QVERIFY(store.Load(session));
        QCOMPARE(QString::fromStdString(session.Scores.Player[3]), name);
        QCOMPARE(session.Scores.Score[3], 75);
        QCOMPARE(session.GameWin, -2);
        QCOMPARE(session.HumanFirst, false);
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
    // naming the file and the reason, the load leaves every default, and
    // the writers say so instead of dropping the value.
    void unusableStore_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("failsAt"); // the value the load stops at; none when unreadable
        QTest::newRow("path is a folder") << "folder" << "folder" << QString();
        QTest::newRow("folder path through a file") << "under file" << "is not a folder" << "\"DisplayName\"";
        QTest::newRow("read-only folder") << "read-only folder" << "cannot be written" << "\"DisplayName\"";
    }

    void unusableStore() {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QFETCH(QString, failsAt);
        QString path;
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
            if (geteuid() == 0)
                QSKIP("permissions do not hold for root");
            const QString folder = dir_.filePath("read-only");
            QVERIFY(QDir().mkpath(folder));
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
            path = folder + "/settings.ini";
        }
        GameSession session;
        session.Scores.Player[1] = "Before";
        auto store = Store(path);
        QVERIFY(!store.Load(session));
        QCOMPARE(errors_.size(), 1);
        QVERIFY2(errors_[0].contains(path) && errors_[0].contains(reason), qPrintable(errors_[0]));
        if (!failsAt.isEmpty())
            QVERIFY2(errors_[0].contains(failsAt), qPrintable(errors_[0]));
        QCOMPARE(session.NField, 1);
        QCOMPARE(session.Scores.Player[1], std::string("Before"));

        errors_.clear();
        QVERIFY(!store.WriteRegInteger("GameAll", 5));
        QVERIFY(!store.WriteRegString("Player1", "Zoe"));
        QVERIFY(!store.WriteRegBool("HumanFirst", false));
        QCOMPARE(errors_.size(), 3);
        QVERIFY2(errors_[0].contains("\"GameAll\"") && errors_[0].contains(path) && errors_[0].contains(reason),
                 qPrintable(errors_[0]));
    }

    // A file the store cannot parse is reported and left exactly as it is:
    // neither the load nor a writer rewrites it from the part it understood.
    void malformedStoreIsNotRewritten() {
        const QByteArray broken = "[General]\nNField=3\nPlayer1=Keep me\n[unfinished\nGameAll=9\n";
        WriteFile(broken);
        GameSession session;
        auto store = Store();
        QVERIFY(!store.Load(session));
        QCOMPARE(errors_.size(), 1);
        QVERIFY2(errors_[0].contains("format"), qPrintable(errors_[0]));
        QCOMPARE(session.NField, 1);
        QVERIFY(!store.WriteRegInteger("GameAll", 10));
        QCOMPARE(errors_.size(), 2);
        QCOMPARE(FileText(), broken);

        // Once the file is put right, it is read and written again.
        WriteFile("[General]\nNField=3\nPlayer1=Keep me\nGameAll=9\n");
        QVERIFY(store.WriteRegInteger("GameAll", 10));
        QVERIFY(store.Load(session));
        QCOMPARE(session.GameAll, 10);
        QCOMPARE(session.Scores.Player[1], std::string("Keep me"));
        QCOMPARE(errors_.size(), 2);
    }
};

QTEST_GUILESS_MAIN(SettingsStoreTest)
#include "tst_SettingsStore.moc"
