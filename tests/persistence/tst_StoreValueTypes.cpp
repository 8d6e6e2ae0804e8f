// What the settings store hands to QSettings and what it takes back: in the
// Windows registry QSettings keeps an int as REG_DWORD and a QString
// without NUL as REG_SZ, but a bool as the text "true" or "false" and a
// QString with a NUL as REG_BINARY; and it reads a REG_SZ back as a QString
// whatever it holds. The registry cases run where the registry is; the
// native store reads and writes the game's own key only.

#include "PrivateConfigHome.h"
#include "ScratchStore.h"
#include "game/GameSession.h"
#include "persistence/SettingsStore.h"
#include "persistence/StoredValues.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QStringList kTextNames = {"DisplayName", "Version", "URL", "Player1", "Player2",
                                "Player3",     "Player4", "Player5"};
const QStringList kNumberNames = {"NField", "NPair", "HumanFirst", "GameAll", "GameWin",
                                  "Score1", "Score2", "Score3",     "Score4",  "Score5"};

} // namespace

class StoreValueTypesTest : public QObject {
    Q_OBJECT

private:
    QStringList errors_;
    QStringList written_;

    void Watch(SettingsStore& store) {
        store.SetErrorReporter([this](const QString& message) { errors_ << message; });
        store.SetWriteObserver([this](const QString& name, const QVariant&) { written_ << name; });
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() {
        errors_.clear();
        written_.clear();
    }

    // The type is what matters: in an INI file a qint64 reads like an int,
    // in the registry it is a REG_QWORD; a bool there is the REG_SZ "true".
    void writtenValuesHaveRegistryTypes_data() {
        QTest::addColumn<QVariant>("written");
        QTest::addColumn<QVariant>("expected");
        using StoredValues::BooleanValue;
        using StoredValues::IntegerValue;
        using StoredValues::TextValue;
        QTest::newRow("integer") << IntegerValue(7) << QVariant(7);
        QTest::newRow("true") << BooleanValue(true) << QVariant(1);
        QTest::newRow("false") << BooleanValue(false) << QVariant(0);
        QTest::newRow("name") << TextValue(QStringLiteral("NoName")) << QVariant(QStringLiteral("NoName"));
    }

    void writtenValuesHaveRegistryTypes() {
        QFETCH(QVariant, written);
        QFETCH(QVariant, expected);
        QCOMPARE(written.typeId(), expected.typeId());
        QCOMPARE(written, expected);
    }

    // In a file a NUL would turn the line into Qt's "@String(...)" form; in
    // the registry the value would be REG_BINARY instead of REG_SZ.
    void nameWithNulIsWrittenAsPlainText() {
        ScratchStore scratch;
        SettingsStore store(scratch.Location());
        Watch(store);
        QVERIFY(store.WriteRegString(QStringLiteral("Player2"),
                                     QStringLiteral("Ann") + QChar(u'\0') + QStringLiteral("Bob")));
        QVERIFY2(errors_.isEmpty(), qPrintable(errors_.join('\n')));
        if (scratch.IsRegistry()) {
            QCOMPARE(scratch.RegistryType("Player2"), kRegSz);
            QCOMPARE(scratch.Values().value("Player2"), QVariant(QStringLiteral("Ann")));
            return;
        }
        QFile file(scratch.Location());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("[General]\nPlayer2=Ann\n"));
    }

    // Values of the organization-wide store must neither pass for the
    // game's own nor keep the load from writing the missing ones.
    void nativeStoreReadsOnlyTheGameKey() {
#ifdef Q_OS_WIN
        QSKIP("the registry store opens its key by its full path, which has no organization-wide fallback; "
              "checking it would write the user's own key (registryStaysInItsKey checks the path form)");
#endif
        const PrivateConfigHome config;
        QVERIFY(config.IsValid());
        {
            QSettings organization(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Oakhollows"));
            organization.setValue(QStringLiteral("NField"), 3);
            organization.setValue(QStringLiteral("Player1"), QStringLiteral("Intruder"));
        }

        SettingsStore store;
        Watch(store);
        quinarelle::GameSession session;
        QVERIFY(store.Load(session));
        QVERIFY2(errors_.isEmpty(), qPrintable(errors_.join('\n')));
        QCOMPARE(session.NField, 1);
        QCOMPARE(session.Scores.Player[1], std::string("NoName"));

        QSettings game(store.Location(), QSettings::IniFormat);
        QCOMPARE(game.value(QStringLiteral("NField")).toString(), QStringLiteral("1"));
        QCOMPARE(game.value(QStringLiteral("Player1")).toString(), QStringLiteral("NoName"));
    }

    // A first start, a counted game, a record and a confirmed Options OK
    // leave every integer and Boolean a REG_DWORD (read back as an int) and
    // every text a REG_SZ (read back as a QString).
    void registryValueTypes() {
        SKIP_WITHOUT_REGISTRY("an INI file holds every value as text");
        ScratchStore scratch;
        SettingsStore store(scratch.Location());
        Watch(store);
        quinarelle::GameSession session;
        QVERIFY(store.Load(session));
        QVERIFY(store.Write({SettingsStore::Integer("GameAll", 3), SettingsStore::Integer("GameWin", -1)}));
        session.Scores.Player[2] = "@home, \"Zoe\"";
        session.Scores.Score[2] = 2147483647;
        QVERIFY(store.WriteHighScore(session.Scores, 2));
        QVERIFY(store.Write({SettingsStore::Integer("NField", 3), SettingsStore::Integer("NPair", 2),
                             SettingsStore::Bool("HumanFirst", false)}));
        QVERIFY2(errors_.isEmpty(), qPrintable(errors_.join('\n')));

        const QVariantMap values = scratch.Values();
        QCOMPARE(values.size(), 18);
        for (const QString& name : kNumberNames) {
            QCOMPARE(scratch.RegistryType(name), kRegDword);
            QCOMPARE(values.value(name).typeId(), QMetaType::Int);
        }
        for (const QString& name : kTextNames) {
            QCOMPARE(scratch.RegistryType(name), kRegSz);
            QCOMPARE(values.value(name).typeId(), QMetaType::QString);
        }
        QCOMPARE(values.value("GameWin"), QVariant(-1));
        QCOMPARE(values.value("HumanFirst"), QVariant(0));
        QCOMPARE(values.value("Score2"), QVariant(2147483647));
        QCOMPARE(values.value("Player2"), QVariant(QStringLiteral("@home, \"Zoe\"")));
    }

    // An integer held as text in the registry (NField as the REG_SZ "7")
    // stops the load at it with the wrong-type error, as a non-number does
    // in the file: the values before it are loaded, those after keep their
    // defaults, and nothing is written, then or later in the run.
    void registryTextIntegerStopsTheLoad() {
        SKIP_WITHOUT_REGISTRY("in an INI file every value is text, and digits there are a number");
        ScratchStore scratch;
        scratch.Put({{"DisplayName", "Quinarelle"}, {"NField", QStringLiteral("7")}, {"NPair", 3},
                     {"Player1", "Ann"}});
        QCOMPARE(scratch.RegistryType("NField"), kRegSz);
        const QVariantMap before = scratch.Values();
        SettingsStore store(scratch.Location());
        Watch(store);
        quinarelle::GameSession session;
        QVERIFY(!store.Load(session));
        QCOMPARE(errors_.size(), 1);
        QCOMPARE(errors_[0], QStringLiteral("The setting \"NField\" in %1 has the wrong type: it should be a whole "
                                            "number from 1 to 3 (REG_DWORD) but holds the text \"7\". "
                                            "Nothing will be saved until the registry key is corrected or removed "
                                            "and the game is started again.")
                                 .arg(scratch.Location()));
        QCOMPARE(session.NField, 1);
        QCOMPARE(session.NPair, 1);
        QCOMPARE(session.Scores.Player[1], std::string("NoName"));
        QVERIFY(!store.Write({SettingsStore::Integer("GameAll", 1), SettingsStore::Integer("GameWin", 1)}));
        QVERIFY(!store.WriteRegString("Player1", "Zoe"));
        QCOMPARE(errors_.size(), 1);
        QVERIFY(written_.isEmpty());
        QCOMPARE(scratch.Values(), before);
        QCOMPARE(scratch.RegistryType("NField"), kRegSz);
    }

    // Every value the load cannot take is named in its one box: text
    // digits, a REG_QWORD counter and a REG_BINARY name (whose bytes,
    // line break and all, are not quoted as text); the load still stops at
    // the first and saves nothing.
    void registryBadValuesAllInOneBox() {
        SKIP_WITHOUT_REGISTRY("an INI file holds no value types");
        ScratchStore scratch;
        scratch.Put({{"NField", QStringLiteral("7")}, {"GameAll", qint64(3)},
                     {"Player2", QStringLiteral("A\nB") + QChar(u'\0') + QStringLiteral("C")}, {"Score2", 70}});
        QCOMPARE(scratch.RegistryType("GameAll"), kRegQword);
        QCOMPARE(scratch.RegistryType("Player2"), kRegBinary);
        const QVariantMap before = scratch.Values();
        SettingsStore store(scratch.Location());
        Watch(store);
        quinarelle::GameSession session;
        QVERIFY(!store.Load(session));
        QCOMPARE(errors_.size(), 1);
        QVERIFY2(errors_[0].startsWith(QStringLiteral("The settings \"NField\", \"GameAll\" and \"Player2\" in %1 "
                                                      "have the wrong type: \"NField\" should be a whole number "
                                                      "from 1 to 3 (REG_DWORD) but holds the text \"7\"; \"GameAll\" "
                                                      "should be a whole number of games from 0 to 2147483647 "
                                                      "(REG_DWORD) but holds a 64-bit number (REG_QWORD), 3; "
                                                      "\"Player2\" should be a name, as text (REG_SZ) but holds "
                                                      "binary data (REG_BINARY) of ")
                                           .arg(scratch.Location())),
                 qPrintable(errors_[0]));
        QVERIFY(!errors_[0].contains(QLatin1Char('\n')));
        QCOMPARE(session.NField, 1);
        QCOMPARE(session.GameAll, 0);
        QVERIFY(written_.isEmpty());
        QCOMPARE(scratch.Values(), before);
    }

    // A name may also be an expandable text (REG_EXPAND_SZ), taken as
    // stored: nothing in it is expanded.
    void registryExpandableTextIsAName() {
        SKIP_WITHOUT_REGISTRY("an INI file has no expandable texts");
        ScratchStore scratch;
        QVERIFY(scratch.PutExpandable("Player4", "%USERNAME% at %TEMP%"));
        QCOMPARE(scratch.RegistryType("Player4"), kRegExpandSz);
        SettingsStore store(scratch.Location());
        Watch(store);
        quinarelle::GameSession session;
        QVERIFY2(store.Load(session), qPrintable(errors_.join('\n')));
        QCOMPARE(session.Scores.Player[4], std::string("%USERNAME% at %TEMP%"));
        QVERIFY(!written_.contains("Player4"));
        QCOMPARE(scratch.RegistryType("Player4"), kRegExpandSz);
    }

    // Value names in the registry do not tell case apart: a value stored as
    // "nfield" is the game's NField, read, and never replaced by a default.
    void registryNamesIgnoreCase() {
        SKIP_WITHOUT_REGISTRY("names in an INI file tell case apart");
        ScratchStore scratch;
        scratch.Put({{"nfield", 3}, {"PLAYER1", "Ann"}, {"score1", 5}});
        SettingsStore store(scratch.Location());
        Watch(store);
        quinarelle::GameSession session;
        QVERIFY2(store.Load(session), qPrintable(errors_.join('\n')));
        QCOMPARE(session.NField, 3);
        QCOMPARE(session.Scores.Player[1], std::string("Ann"));
        QCOMPARE(session.Scores.Score[1], 5);
        QVERIFY(!written_.contains("NField"));
        QVERIFY(!written_.contains("Player1"));
        QCOMPARE(written_.size(), 15);
        QCOMPARE(scratch.Values().size(), 18);
        QCOMPARE(scratch.Values().value("NField", scratch.Values().value("nfield")), QVariant(3));
    }

    // Everything the store does stays inside its own key: neither the
    // game's real key nor its organization's key (where QSettings' fallback
    // "OrganizationDefaults" would be) nor anything beside the scratch key
    // gains or loses a value or a key.
    void registryStaysInItsKey() {
        SKIP_WITHOUT_REGISTRY("a file store has no registry key to stay in");
#ifdef Q_OS_WIN
        const QString software = QStringLiteral("HKEY_CURRENT_USER\\Software");
        const QString organization = software + QStringLiteral("\\Oakhollows");
        const QStringList softwareBefore = ScratchStore::KeyContents(software);
        const QStringList organizationBefore = ScratchStore::KeyContents(organization);
        {
            ScratchStore scratch;
            const QStringList parentBefore = ScratchStore::KeyContents(ScratchStore::ParentKey());
            SettingsStore store(scratch.Location());
            Watch(store);
            quinarelle::GameSession session;
            QVERIFY(store.Load(session));
            QVERIFY(store.Write({SettingsStore::Integer("GameAll", 1), SettingsStore::Integer("GameWin", 1)}));
            session.Scores.Player[1] = "Zoe";
            session.Scores.Score[1] = 7;
            QVERIFY(store.WriteHighScore(session.Scores, 1));
            QVERIFY(store.WriteRegBool("HumanFirst", false));
            quinarelle::GameSession again;
            SettingsStore later(scratch.Location());
            Watch(later);
            QVERIFY(later.Load(again));
            QVERIFY2(errors_.isEmpty(), qPrintable(errors_.join('\n')));

            QCOMPARE(scratch.Values().size(), 18);
            QCOMPARE(ScratchStore::KeyContents(scratch.Location()).size(), 18); // no subkeys either
            const QString mine = scratch.Location().section(QLatin1Char('\\'), -1) + QLatin1Char('\\');
            QStringList parentAfter = ScratchStore::KeyContents(ScratchStore::ParentKey());
            QVERIFY(parentAfter.contains(mine));
            // Other tests running beside this one may add or remove keys of
            // their own there, but no values.
            for (const QString& name : parentAfter + parentBefore)
                QVERIFY2(name.endsWith(QLatin1Char('\\')), qPrintable(name));
        }
        QStringList softwareAfter = ScratchStore::KeyContents(software);
        softwareAfter.removeAll(QStringLiteral("Oakhollows Tests\\"));
        QStringList softwareExpected = softwareBefore;
        softwareExpected.removeAll(QStringLiteral("Oakhollows Tests\\"));
        QCOMPARE(softwareAfter, softwareExpected);
        QCOMPARE(ScratchStore::KeyContents(organization), organizationBefore);
        QVERIFY(!ScratchStore::KeyContents(organization).contains(QStringLiteral("OrganizationDefaults\\")) ||
                organizationBefore.contains(QStringLiteral("OrganizationDefaults\\")));
#endif
    }
};

QTEST_GUILESS_MAIN(StoreValueTypesTest)
#include "tst_StoreValueTypes.moc"
