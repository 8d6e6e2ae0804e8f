// The settings file the store writes is the file QSettings writes for the
// same values, byte for byte, and QSettings reads it back to those values:
// files of either stay readable by the other. What QSettings writes, the
// store reads, in the registry too.

#include "ScratchStore.h"
#include "game/GameSession.h"
#include "persistence/SettingsFile.h"
#include "persistence/SettingsStore.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using quinarelle::GameSession;

namespace {

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteContents(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The values a first start writes, typed as the store hands them over.
QList<QPair<QString, QVariant>> FirstStart() {
    QList<QPair<QString, QVariant>> values = {
        {"DisplayName", QString("Quinarelle")}, {"Version", QString("1.0")},
        {"URL", QString("https://oakhollows.example/quinarelle")},
        {"NField", 1}, {"NPair", 1}, {"HumanFirst", 1}, {"GameAll", 0}, {"GameWin", 0}};
    for (int r = 1; r <= 5; ++r) {
        values.append({QStringLiteral("Player%1").arg(r), QString("NoName")});
        values.append({QStringLiteral("Score%1").arg(r), 50 + 10 * r});
    }
    return values;
}

// A name of n units that each take the most bytes in the file: control
// characters, and hex digits right after an escape.
QString WorstName(int units) {
    QString name;
    for (int i = 0; i < units; ++i)
        name += (i % 2 == 0) ? QChar(u'\x1f') : QChar(u'A');
    return name;
}

} // namespace

class StoreFileBytesTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    int files_ = 0;

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(dir_.isValid());
    }

    // A first start, then a record's name and a changed choice, on a file
    // that may hold values the game does not use.
    void sameBytesAsQSettings_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("name");
        const QByteArray none;
        const QByteArray foreign = "[General]\nAlpha=\"x, y\"\nzeta=1, 2\ntheme=dark\nPlayer3=Old\nBeta=@@at\n";
        auto row = [&](const char* tag, const QString& name, const QByteArray& before = {}) {
            QTest::newRow(tag) << before << name;
        };
        row("plain", "Zoe");
        row("double quote", "say \"hi\"");
        row("backslash", "back\\slash\\");
        row("comma", "Smith, John");
        row("comma alone", ",");
        row("semicolon", "a;b");
        row("equals", "a=b");
        row("leading blank", " lead");
        row("trailing blank", "trail ");
        row("only blanks", "   ");
        row("tab at the ends", "\tx\t");
        row("hash and brackets", "#[General] x");
        row("at sign", "@home");
        row("looks typed", "@String(x)");
        row("looks like a byte array", "@ByteArray(x)");
        row("non-ASCII", QStringLiteral("\u00c5sa D\u00fcrer \u4e2d\u6587"));
        row("beyond the BMP", QString::fromUtf8("smile \xf0\x9f\x98\x80!"));
        row("control characters", QStringLiteral("a\tb\nc\rd\x01" "e\x1f" "f\x7fg\a\b\f\v"));
        row("control then hex digits", QStringLiteral("x\x02" "Ab9"));
        row("NUL, cut there", QStringLiteral("Ann") + QChar(u'\0') + QStringLiteral("BEEF"));
        row("empty", QString());
        row("longest, each unit at its widest", WorstName(SettingsFile::kLongestName));
        row("longest non-ASCII", QString(SettingsFile::kLongestName, QChar(u'\u4e2d')));
        row("values the game does not use", "Zoe, \"Q\"", foreign);
        row("CR LF and empty lines", "Zoe", "\r\n[General]\r\n\r\nNField=3\r\nGameAll=7");
    }

    void sameBytesAsQSettings() {
        SKIP_WITHOUT_FILE("these are the bytes of an INI file");
        QFETCH(QByteArray, before);
        QFETCH(QString, name);
        const QString ours = dir_.filePath(QStringLiteral("ours-%1.conf").arg(++files_));
        const QString theirs = dir_.filePath(QStringLiteral("theirs-%1.conf").arg(files_));
        if (!before.isNull()) {
            WriteContents(ours, before);
            WriteContents(theirs, before);
        }

        QStringList errors;
        SettingsStore store(ours);
        store.SetErrorReporter([&](const QString& message) { errors << message; });
        GameSession session;
        QVERIFY(store.Load(session));
        QVERIFY(store.Write({SettingsStore::String("Player3", name), SettingsStore::Integer("Score3", 75),
                             SettingsStore::Bool("HumanFirst", false)}));
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));

        const QString stored = name.left(name.indexOf(QChar(u'\0')) < 0 ? name.size() : name.indexOf(QChar(u'\0')));
        {
            QSettings oracle(theirs, QSettings::IniFormat);
            QVERIFY(oracle.status() == QSettings::NoError);
            // The load rewrites the identification values and creates the
            // missing ones.
            for (const auto& [key, value] : FirstStart())
                if (key == "DisplayName" || key == "Version" || key == "URL" || !oracle.contains(key))
                    oracle.setValue(key, value);
            oracle.setValue("Player3", stored);
            oracle.setValue("Score3", 75);
            oracle.setValue("HumanFirst", 0);
            oracle.sync();
            QVERIFY(oracle.status() == QSettings::NoError);
        }
        const QByteArray expected = Contents(theirs);
        QVERIFY(!expected.isEmpty());
        QCOMPARE(Contents(ours), expected);

        // And QSettings reads the store's file back to the same values.
        QSettings reader(ours, QSettings::IniFormat);
        QCOMPARE(reader.value("Player3").toString(), stored);
        QCOMPARE(reader.value("Score3").toInt(), 75);
        QCOMPARE(reader.value("HumanFirst").toInt(), 0);
        QCOMPARE(reader.value("NField").toInt(), session.NField);
        QCOMPARE(reader.value("URL").toString(), QStringLiteral("https://oakhollows.example/quinarelle"));

        // The store reads its own file back, and a later start rewrites nothing.
        const QByteArray written = Contents(ours);
        GameSession again;
        SettingsStore later(ours);
        later.SetErrorReporter([&](const QString& message) { errors << message; });
        QVERIFY2(later.Load(again), qPrintable(errors.join('\n')));
        QCOMPARE(QString::fromStdString(again.Scores.Player[3]), stored);
        QCOMPARE(Contents(ours), written);
    }

    // What QSettings writes, the store reads back to the same values: a
    // store QSettings wrote (a file, or a registry key) stays usable.
    void readsWhatQSettingsWrites() {
        ScratchStore scratch;
        const QString names[] = {QStringLiteral("a, b"), QStringLiteral(" x "), QStringLiteral("@y"),
                                 QStringLiteral("q\"\\;=") + QChar(u'\x01') + QStringLiteral("F"),
                                 QString::fromUtf8("\xf0\x9f\x98\x80")};
        QVariantMap values = {{"GameAll", 12}};
        for (int r = 1; r <= 5; ++r) {
            values.insert(QStringLiteral("Player%1").arg(r), names[r - 1]);
            values.insert(QStringLiteral("Score%1").arg(r), -r);
        }
        scratch.Put(values);
        SettingsStore store(scratch.Location());
        QStringList errors;
        store.SetErrorReporter([&](const QString& message) { errors << message; });
        GameSession session;
        QVERIFY2(store.Load(session), qPrintable(errors.join('\n')));
        for (int r = 1; r <= 5; ++r) {
            QCOMPARE(QString::fromStdString(session.Scores.Player[r]), names[r - 1]);
            QCOMPARE(session.Scores.Score[r], -r);
        }
        QCOMPARE(session.GameAll, 12);
    }

    // Five names of the longest kind, each unit at its widest, make the
    // largest file the game writes; it stays under the cap and loads.
    void largestFileIsAccepted() {
        SKIP_WITHOUT_FILE("the size cap is the settings file's");
        const QString path = dir_.filePath(QStringLiteral("largest-%1.conf").arg(++files_));
        SettingsStore store(path);
        QStringList errors;
        store.SetErrorReporter([&](const QString& message) { errors << message; });
        GameSession session;
        QVERIFY(store.Load(session));
        std::vector<SettingsStore::Value> names;
        for (int r = 1; r <= 5; ++r)
            names.push_back(SettingsStore::String(QStringLiteral("Player%1").arg(r),
                                                  QLatin1Char('@') + WorstName(SettingsFile::kLongestName - 1)));
        names.push_back(SettingsStore::Integer("GameAll", -2147483647 - 1));
        QVERIFY(store.Write(names));
        const qint64 size = QFileInfo(path).size();
        QVERIFY2(size > 5 * 4 * qint64(SettingsFile::kLongestName - 1), qPrintable(QString::number(size)));
        QVERIFY2(size <= SettingsFile::kMaxFileSize - 4096, qPrintable(QString::number(size)));
        GameSession again;
        SettingsStore later(path);
        later.SetErrorReporter([&](const QString& message) { errors << message; });
        QVERIFY(later.Load(again));
        QCOMPARE(QString::fromStdString(again.Scores.Player[5]), names[4].second.toString());
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
    }
};

QTEST_GUILESS_MAIN(StoreFileBytesTest)
#include "tst_StoreFileBytes.moc"
