// The box of a registry load that finds values it cannot take, from the
// values as the registry store reads them (typed, with the types the game
// never writes stood in for): every bad value named, its range in words,
// what it holds shown legibly.

#include "persistence/RegistryLoadReport.h"
#include "persistence/RegistryValueKind.h"

#include <QTest>
#include <QtEndian>

namespace {

const QString kKey = QStringLiteral("HKEY_CURRENT_USER\\Software\\Oakhollows\\Quinarelle");

QVariant Qword(qint64 number) {
    QByteArray data(8, '\0');
    qToLittleEndian(number, data.data());
    return RegistryValueKind::Foreign(11, data);
}

QVariant MultiText(const QStringList& texts) {
    QString all;
    for (const QString& text : texts)
        all += text + QChar(u'\0');
    all += QChar(u'\0');
    return RegistryValueKind::Foreign(7, QByteArray(reinterpret_cast<const char*>(all.utf16()), all.size() * 2));
}

// The 15 values the load reads, all as the game writes them.
QMap<QString, QVariant> GoodValues() {
    QMap<QString, QVariant> values = {{"DisplayName", "Quinarelle"}, {"NField", 2}, {"NPair", 3},
                                      {"HumanFirst", 1},            {"GameAll", 4}, {"GameWin", 2}};
    for (int rank = 1; rank <= 5; ++rank) {
        values.insert(QStringLiteral("Player%1").arg(rank), QStringLiteral("NoName"));
        values.insert(QStringLiteral("Score%1").arg(rank), 50 + 10 * rank);
    }
    return values;
}

} // namespace

class RegistryLoadReportTest : public QObject {
    Q_OBJECT

private slots:
    // One bad value: the sentence names it, what it should hold in words
    // and what it holds.
    void oneBadValue_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariant>("held");
        QTest::addColumn<QString>("should");
        QTest::addColumn<QString>("holds");
        const QString choice = "a whole number from 1 to 3 (REG_DWORD)";
        QTest::newRow("digits as text") << "NField" << QVariant("7") << choice << "the text \"7\"";
        QTest::newRow("a 64-bit number") << "GameAll" << Qword(12) << "a whole number of games from 0 to 2147483647 (REG_DWORD)"
                                         << "a 64-bit number (REG_QWORD), 12";
        QTest::newRow("binary data") << "Player2" << RegistryValueKind::Foreign(3, QByteArray("A\nB\0", 4))
                                     << "a name, as text (REG_SZ)" << "binary data (REG_BINARY) of 4 bytes";
        QTest::newRow("a list of texts") << "HumanFirst" << MultiText({"1", "0"})
                                         << "a whole number, 1 for yes or 0 for no (REG_DWORD)"
                                         << "a list of texts (REG_MULTI_SZ), \"1\", \"0\"";
        QTest::newRow("no type") << "Score4" << RegistryValueKind::Foreign(0, {})
                                 << "a whole number of moves from 1 to 2147483647 (REG_DWORD)"
                                 << "a value without a type (REG_NONE)";
        QTest::newRow("a number for a name") << "Player5" << QVariant(5) << "a name, as text (REG_SZ)" << "the number 5";
        QTest::newRow("line breaks written out")
            << "NPair" << QVariant("2\r\n\tthree\x01") << choice << "the text \"2\\r\\n\\tthree\\x01\"";
        QTest::newRow("long text cut") << "NPair" << QVariant(QString(50, u'x')) << choice
                                       << "the text \"" + QString(40, u'x') + "...\"";
    }
    void oneBadValue() {
        QFETCH(QString, name);
        QFETCH(QVariant, held);
        QFETCH(QString, should);
        QFETCH(QString, holds);
        QMap<QString, QVariant> values = GoodValues();
        values.insert(name, held);
        QCOMPARE(RegistryLoadReport::BadValuesMessage(values, kKey),
                 QString("The setting \"%1\" in %2 has the wrong type: it should be %3 but holds %4.")
                     .arg(name, kKey, should, holds));
    }

    // Several bad values: all of them in one sentence, in the order the
    // load reads them; the values the load does not read, and the ones
    // missing (the load writes them), are not named.
    void everyBadValueInOneMessage() {
        QMap<QString, QVariant> values = GoodValues();
        values.insert("Score3", QVariant("80"));
        values.insert("NField", QVariant("7"));
        values.insert("GameWin", Qword(1));
        values.insert("URL", Qword(1));
        values.insert("Version", RegistryValueKind::Foreign(3, "x"));
        values.remove("Player1");
        QCOMPARE(RegistryLoadReport::BadValuesMessage(values, kKey),
                 QString("The settings \"NField\", \"GameWin\" and \"Score3\" in %1 have the wrong type: "
                         "\"NField\" should be a whole number from 1 to 3 (REG_DWORD) but holds the text \"7\"; "
                         "\"GameWin\" should be a whole number of games from 0 to 2147483647 (REG_DWORD) but holds "
                         "a 64-bit number (REG_QWORD), 1; \"Score3\" should be a whole number of moves from 1 to "
                         "2147483647 (REG_DWORD) but holds the text \"80\".")
                     .arg(kKey));
    }

    // Values the game takes give no message, out of their range or not:
    // the load takes an NField of 9 or a negative counter as the settings
    // file does (the board falls back to its first picture).
    void takenValuesGiveNoMessage_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariant>("held");
        QTest::newRow("as written") << "NField" << QVariant(2);
        QTest::newRow("board out of range") << "NField" << QVariant(9);
        QTest::newRow("negative counter") << "GameAll" << QVariant(-4);
        QTest::newRow("HumanFirst 2") << "HumanFirst" << QVariant(2);
        QTest::newRow("empty name") << "Player1" << QVariant(QString());
    }
    void takenValuesGiveNoMessage() {
        QFETCH(QString, name);
        QFETCH(QVariant, held);
        QMap<QString, QVariant> values = GoodValues();
        values.insert(name, held);
        QCOMPARE(RegistryLoadReport::BadValuesMessage(values, kKey), QString());
    }
};

QTEST_GUILESS_MAIN(RegistryLoadReportTest)
#include "tst_RegistryLoadReport.moc"
