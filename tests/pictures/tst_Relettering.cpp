// The pictures lettered anew by the game: with the English words they are
// the stored pictures pixel for pixel (so the game letters by the
// generator's own code, and each word's erased area holds nothing else),
// and in every language the game carries each word's ink stays inside its
// area, narrowed where it must be.
#include "LongerTexts.h"
#include "app/Translations.h"
#include "pictures/Lettering.h"
#include "pictures/PicturePieces.h"
#include "pictures/PictureStore.h"
#include "pictures/PictureWords.h"
#include "pictures/Relettering.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTransform>
#include <QTranslator>
#include <QtTest>

namespace {

constexpr int kScales[] = {1, 2, 3};

// The stored variant itself: the whole of a picture stored in pieces is
// among the tests' resources.
QImage Stored(const QString& name, int scale) {
    return DecodeImage(ResourceBytes(VariantPath(name, scale)), "png").convertToFormat(QImage::Format_RGB32);
}

QStringList EnglishTexts(const QString& name) {
    QStringList texts;
    for (const PictureWord& word : LetteringOf(name).words)
        texts << QString::fromLatin1(word.english);
    return texts;
}

QStringList TranslatedTexts(const QString& name) {
    QStringList texts;
    for (const PictureWord& word : LetteringOf(name).words)
        texts << QCoreApplication::translate(kPictureWordsContext, word.english);
    return texts;
}

QString FirstDifference(const QImage& actual, const QImage& expected) {
    if (actual.size() != expected.size())
        return QStringLiteral("sizes differ");
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if (actual.pixel(x, y) != expected.pixel(x, y))
                return QStringLiteral("pixel %1,%2 differs").arg(x).arg(y);
    return {};
}

// The device pixels where the lettering left ink (it differs from the
// erased picture) that are not well inside the words' areas: on an area's
// border, outside every area, or at the picture's edge.
QStringList InkOutside(const QString& name, int scale, const QStringList& texts, const LetteringOptions& options) {
    const QImage stored = Stored(name, scale);
    const LetteredPicture& words = LetteringOf(name);
    const QImage erased = EraseWords(stored, scale, words);
    const QImage lettered = Reletter(stored, scale, words, texts, options);
    const QRegion areas = QTransform::fromScale(scale, scale).map(WordsArea(words));
    QStringList outside;
    for (int y = 0; y < lettered.height(); ++y)
        for (int x = 0; x < lettered.width(); ++x) {
            if (lettered.pixel(x, y) == erased.pixel(x, y))
                continue;
            bool inside = true;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    inside = inside && areas.contains(QPoint(x + dx, y + dy));
            if (!inside && outside.size() < 3)
                outside << QStringLiteral("%1@%2x: ink at %3,%4 (\"%5\")")
                               .arg(name).arg(scale).arg(x).arg(y).arg(texts.join(QStringLiteral("\", \"")));
        }
    return outside;
}

// The lettered pictures the program stores (not the wholes of pictures
// stored in pieces, whose words are in their pieces).
QStringList StoredLettered() {
    QStringList names;
    for (const QString& name : LetteredPictures())
        if (PiecesOf(name).empty())
            names << name;
    return names;
}

// A language that has only the clock's word.
class ClockWordOnly : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int) const override {
        return qstrcmp(context, kPictureWordsContext) == 0 && qstrcmp(source, "TIME") == 0 ? QStringLiteral("ZEIT")
                                                                                             : QString();
    }
    bool isEmpty() const override { return false; }
};

QStringList InkOutsideAnywhere(const LetteringOptions& options) {
    QStringList outside;
    for (const QString& name : StoredLettered())
        for (int scale : {1, 2})
            outside += InkOutside(name, scale, TranslatedTexts(name), options);
    return outside;
}

} // namespace

class ReletteringTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // The generator's faces, from the same files (the bold italic too).
        const QString problem = LoadLetteringFonts(QStringLiteral(QUINARELLE_FONT_DIR));
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

    void englishWordsGiveTheStoredPicture_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("scale");
        for (const QString& name : LetteredPictures())
            for (int scale : kScales)
                QTest::addRow("%s@%dx", qPrintable(name), scale) << name << scale;
    }

    void englishWordsGiveTheStoredPicture() {
        QFETCH(QString, name);
        QFETCH(int, scale);
        const QImage stored = Stored(name, scale);
        QVERIFY(!stored.isNull());
        const LetteringOptions generators{true, true};
        const QImage lettered = Reletter(stored, scale, LetteringOf(name), EnglishTexts(name), generators);
        const QString difference = FirstDifference(lettered, stored);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    void everyPictureWithWordsIsKnown() {
        // The pieces of the main window's background: the words are in one.
        QCOMPARE(LetteringOf(QStringLiteral("F1BackgroundLeft")).words.size(), size_t(4));
        QCOMPARE(StoredLettered().size(), 2 * (6 + 8) + 3 + 1 + 1);
        QVERIFY(LetteringOf(QStringLiteral("F1Field1")).words.empty());
    }

    // The game's own path: only the words that differ from the English are
    // lettered anew, the rest of every picture stays as stored, and an
    // English game uses the stored pictures as they are.
    void onlyTranslatedWordsAreLetteredAnew() {
        const QString name = QStringLiteral("F1BackgroundLeft");
        const QImage stored = Stored(name, 2);
        ClockWordOnly clock;
        QVERIFY(QCoreApplication::installTranslator(&clock));
        UsePictureWordsOfLanguage();
        const QImage lettered = InPlayersLanguage(name, 2, stored);
        const QImage button = InPlayersLanguage(QStringLiteral("F1Button1A"), 2, Stored(QStringLiteral("F1Button1A"), 2));
        QCoreApplication::removeTranslator(&clock);
        UsePictureWordsOfLanguage();
        QCOMPARE(button, Stored(QStringLiteral("F1Button1A"), 2));
        QCOMPARE(InPlayersLanguage(name, 2, stored), stored);

        const LetteredPicture& words = LetteringOf(name);
        const QRegion clockArea = QTransform::fromScale(2, 2).map(WordArea(words.words.front()).translated(-words.place));
        int changed = 0;
        for (int y = 0; y < stored.height(); ++y)
            for (int x = 0; x < stored.width(); ++x)
                if (lettered.pixel(x, y) != stored.pixel(x, y)) {
                    QVERIFY2(clockArea.contains(QPoint(x, y)), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
                    ++changed;
                }
        QVERIFY(changed > 0);
    }

    void everyLanguageFits_data() {
        QTest::addColumn<QString>("language");
        const QStringList languages = CarriedLanguages();
        QCOMPARE(languages.size(), 10);
        for (const QString& language : languages)
            QTest::newRow(qPrintable(language)) << language;
    }

    void everyLanguageFits() {
        QFETCH(QString, language);
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(":/i18n/quinarelle_%1.qm").arg(language)));
        QVERIFY(QCoreApplication::installTranslator(&translator));
        QStringList outside;
        for (const QString& name : StoredLettered())
            for (int scale : kScales)
                outside += InkOutside(name, scale, TranslatedTexts(name), {});
        // The commands are translated in every language.
        const QString newGame = TranslatedTexts(QStringLiteral("F1Button1A")).value(0);
        QCoreApplication::removeTranslator(&translator);
        QVERIFY2(outside.isEmpty(), qPrintable(outside.join('\n')));
        QVERIFY2(newGame != QLatin1String("New Game"), qPrintable(newGame));
    }

    void longerTextsAreNarrowedNotClipped() {
        LongerTexts longer;
        QVERIFY(QCoreApplication::installTranslator(&longer));
        const QStringList clipped = InkOutsideAnywhere(LetteringOptions{false, false});
        const QStringList narrowed = InkOutsideAnywhere({});
        QCoreApplication::removeTranslator(&longer);
        // Without narrowing, the longest words run past their room: the
        // check sees it on the plates, the titles, the badges and the foot.
        for (const char* name : {"F2Button1A", "F5aTop", "F1BackgroundLeft"})
            QVERIFY2(!clipped.filter(QLatin1String(name) + QLatin1Char('@')).isEmpty(),
                     qPrintable(name + QStringLiteral(" not found clipped in:\n") + clipped.join('\n')));
        QVERIFY2(narrowed.isEmpty(), qPrintable(narrowed.join('\n')));
    }
};

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    ReletteringTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_Relettering.moc"
