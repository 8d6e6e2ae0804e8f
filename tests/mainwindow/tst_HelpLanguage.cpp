/*
 * Tests which help document is opened for a language, and whether the real documents match each
 * other. The first test builds throwaway folders of empty files and compares the path
 * HelpDocumentPath returns. The second takes its rows from CarriedLanguages, loads each language's
 * compiled translation, and then compares that language's page in the help folder with the English
 * one by extracting ids, links and tags as ordered lists.
 */
#include "app/Translations.h"
#include "mainwindow/HelpViewer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

namespace {

const char* const kHelpFolder = QUINARELLE_HELP_DIR;

// Gives an empty string when the file can't be opened, so callers have to tell a missing document
// from a real one themselves.
QString Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The pattern needs one capture group, whose text is collected per match. Order and duplicates are
// kept, so comparing two lists also catches a moved or repeated element.
QStringList Matches(const QString& text, const QString& pattern) {
    QStringList found;
    for (const auto& match : QRegularExpression(pattern).globalMatch(text))
        found << match.captured(1);
    return found;
}

} // namespace

// The help in the player's language: each translation names its document,
// which exists and has the English one's sections and links; a language
// without a document, and anything but a language code, opens the English.
class HelpLanguageTest : public QObject {
    Q_OBJECT

private slots:
    void chosenDocument_data() {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("opened");
        const QStringList both = {"Quinarelle.hlp", "Quinarelle.de.hlp", "Quinarelle.pt_BR.hlp"};
        QTest::newRow("English") << both << "en" << "Quinarelle.hlp";
        QTest::newRow("German") << both << "de" << "Quinarelle.de.hlp";
        QTest::newRow("with territory") << both << "pt_BR" << "Quinarelle.pt_BR.hlp";
        QTest::newRow("no such document") << both << "fr" << "Quinarelle.hlp";
        // Quinarelle.de.hlp is in the folder here, so the row also shows that "../de" is not cut
        // down to "de".
        QTest::newRow("a path, not a code") << both << "../de" << "Quinarelle.hlp";
        QTest::newRow("empty") << both << "" << "Quinarelle.hlp";
        // The English name is the one a missing help is reported by.
        QTest::newRow("none at all") << QStringList{} << "de" << "Quinarelle.hlp";
    }

    void chosenDocument() {
        QFETCH(QStringList, files);
        QFETCH(QString, language);
        QFETCH(QString, opened);
        QTemporaryDir dir;
        for (const QString& name : files) {
            QFile file(dir.filePath(name));
            // Opening for writing creates the file; it stays empty.
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QCOMPARE(HelpDocumentPath(dir.path(), language), dir.filePath(opened));
    }

    void everyLanguageHasItsDocument_data() {
        QTest::addColumn<QString>("language");
        for (const QString& language : CarriedLanguages())
            QTest::newRow(qPrintable(language)) << language;
    }

    void everyLanguageHasItsDocument() {
        QFETCH(QString, language);
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(":/i18n/quinarelle_%1.qm").arg(language)));
        QVERIFY(QCoreApplication::installTranslator(&translator));
        // Without a matching entry translate() returns the source text "en", which fails the
        // comparison below for any other language.
        const QString named = QCoreApplication::translate(
            "TForm1", "en", "language code of the help document Quinarelle.<code>.hlp");
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(named, language);

        const QString english = Read(QDir(kHelpFolder).filePath(QStringLiteral("Quinarelle.hlp")));
        const QString translated = Read(HelpDocumentPath(kHelpFolder, language));
        QVERIFY(!english.isEmpty());
        // Falling back to the English document would make both texts equal.
        QVERIFY2(translated != english, "no document of its own");
        // The attribute takes a hyphen, so pt_BR is looked for as pt-BR.
        QVERIFY(translated.contains(QStringLiteral("<html lang=\"%1\">").arg(QString(language).replace('_', '-'))));
        // The same sections, links and addresses as the English page.
        for (const QString& pattern : {QStringLiteral("id=\"([^\"]+)\""), QStringLiteral("href=\"([^\"]+)\""),
                                       QStringLiteral("<(h[123]|table|ul|ol|li|tr)\\b")})
            QCOMPARE(Matches(translated, pattern), Matches(english, pattern));
        // Catches a page cut off at its end; trailing line breaks don't matter.
        QVERIFY(translated.trimmed().endsWith(QStringLiteral("</html>")));
    }
};

QTEST_MAIN(HelpLanguageTest)
#include "tst_HelpLanguage.moc"
