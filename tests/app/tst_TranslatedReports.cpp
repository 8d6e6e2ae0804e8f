#include "app/Translations.h"
#include "game/GameSession.h"
#include "instance/SingleInstance.h"
#include "persistence/SettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QtDebug>
#include <QTranslator>

// What the store and the one-copy guard report, in the player's language:
// every language the game carries says it in its own words, with the path
// in it and no placeholder left, and a count takes the language's plural
// form.
namespace {

void UseLanguage(const QString& language) {
    QCoreApplication& app = *QCoreApplication::instance();
    for (QTranslator* translator : app.findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    if (!language.isEmpty())
        QCOMPARE(InstallTranslations(app, {language}), language);
}

// The one report of a load from `path`.
QString LoadReport(const QString& path) {
    SettingsStore store(path);
    QStringList reports;
    store.SetErrorReporter([&](const QString& message) { reports << message; });
    quinarelle::GameSession session;
    store.Load(session);
    return reports.size() == 1 ? reports.front() : QStringLiteral("%1 reports").arg(reports.size());
}

QString GuardReport(const QString& settingsFolder) {
    SingleInstance instance(settingsFolder);
    instance.Acquire();
    return instance.Problem();
}

bool Whole(const QString& message) {
    static const QRegularExpression placeholder(QStringLiteral("%(\\d|n)"));
    return !message.contains(placeholder);
}

} // namespace

class TranslatedReportsTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir home_;

private slots:
    void cleanup() { UseLanguage({}); }

    void everyLanguage_data() {
        QTest::addColumn<QString>("language");
        const QStringList languages = CarriedLanguages();
        QVERIFY(languages.size() >= 10);
        for (const QString& language : languages)
            QTest::newRow(qPrintable(language)) << language;
    }

    // A folder where the settings file belongs, and one where the lock
    // file belongs: both reports translated.
    void everyLanguage() {
        QFETCH(QString, language);
        const QString settings = home_.filePath(QStringLiteral("settings-folder"));
        QVERIFY(QDir().mkpath(settings));
        const QString guarded = home_.filePath(QStringLiteral("guarded"));
        const QString lock = SingleInstance::LockPath(guarded);
        QVERIFY(!lock.isEmpty());
        QVERIFY(QDir().mkpath(lock));

        const QString englishLoad = LoadReport(settings);
        const QString englishGuard = GuardReport(guarded);
        QVERIFY2(englishLoad.startsWith(QStringLiteral("The settings file ")), qPrintable(englishLoad));
        QVERIFY2(englishGuard.contains(QStringLiteral("is a folder, not a lock file")), qPrintable(englishGuard));

        UseLanguage(language);
        const QString load = LoadReport(settings);
        const QString guard = GuardReport(guarded);
        // In the log, for a reader of the language to check.
        qInfo().noquote() << load << '\n' << guard;
        QVERIFY2(load != englishLoad && load.contains(QDir::toNativeSeparators(settings)) && Whole(load),
                 qPrintable(load));
        QVERIFY2(guard != englishGuard && guard.contains(QDir::toNativeSeparators(lock)) && Whole(guard),
                 qPrintable(guard));
        QDir(lock).removeRecursively();
    }

    // A file of too many lines: the count in the plural form it wants.
    void pluralForms_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("lines");
        QTest::addColumn<QString>("said");
        QTest::newRow("en") << QString() << 300 << "it has 300 lines, more than the 256";
        QTest::newRow("de") << "de" << 300 << "die Datei hat 300 Zeilen";
        QTest::newRow("ru one") << "ru" << 261 << "в файле 261 строка,";
        QTest::newRow("ru few") << "ru" << 262 << "в файле 262 строки,";
        QTest::newRow("ru many") << "ru" << 265 << "в файле 265 строк,";
        QTest::newRow("ru teen") << "ru" << 311 << "в файле 311 строк,";
        QTest::newRow("pl few") << "pl" << 262 << "plik ma 262 wiersze,";
        QTest::newRow("pl many") << "pl" << 261 << "plik ma 261 wierszy,";
        QTest::newRow("cs other") << "cs" << 263 << "soubor má 263 řádků,";
        QTest::newRow("uk few") << "uk" << 264 << "у файлі 264 рядки,";
    }

    void pluralForms() {
        QFETCH(QString, language);
        QFETCH(int, lines);
        QFETCH(QString, said);
        const QString path = home_.filePath(QStringLiteral("long-%1.conf").arg(lines));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[General]\n");
        for (int line = 1; line < lines; ++line)
            file.write("\n");
        file.close();
        UseLanguage(language);
        const QString report = LoadReport(path);
        QVERIFY2(report.contains(said), qPrintable(report));
    }
};

QTEST_GUILESS_MAIN(TranslatedReportsTest)
#include "tst_TranslatedReports.moc"
