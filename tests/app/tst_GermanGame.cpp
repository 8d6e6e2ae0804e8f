/*
 * Plays whole games through the real windows and compares what they show, say and store with fixed
 * German texts, and in one test with Russian ones. The translation is installed once, before the
 * first test, and belongs to the application, so the tests share it: one that takes it out or lays
 * another over it must restore it. A scripted run plays the same events twice, with and without
 * the translation, so that its dialogs' texts and its settings file can be compared. Dialog
 * answers are arranged before the action that opens the dialog, because that action may return
 * only after the dialog closes.
 */
#include "DialogDriver.h"
#include "DialogFixture.h"
#include "UiFixture.h"
#include "app/Translations.h"
#include "dialogs/TForm2.h"
#include "dialogs/TForm3a.h"
#include "dialogs/TForm3b.h"
#include "dialogs/TForm4.h"
#include "dialogs/TForm5a.h"
#include "mainwindow/TForm1.h"
#include "pictures/PictureStore.h"
#include "pictures/Relettering.h"
#include "pictures/WindowLayout.h"
#include "widgets/PictureControl.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTranslator>

using namespace quinarelle;

// The game started with LANGUAGE=de (CTest sets it, with LANG=C.UTF-8):
// German in every dialog and in what a screen reader hears, and the
// settings file it stores byte for byte the one an English run of the same
// events stores.
class GermanGameTest : public QObject {
    Q_OBJECT

private:
    QTranslator* german_ = nullptr;

    // An object without an accessible interface gives "(none)", so a comparison fails with a
    // readable text instead of calling through a null pointer.
    static QString Description(QObject* object) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
        return face ? face->text(QAccessible::Description) : QStringLiteral("(none)");
    }
    static QString Name(QObject* object) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
        return face ? face->text(QAccessible::Name) : QStringLiteral("(none)");
    }

    // A record won, a game won without a record, a game lost, the Options
    // applied, the score reset, the About dialog, the question before a new
    // game: what every dialog showed, and the settings file's bytes after.
    static QByteArray PlayEverything(QStringList& shown) {
        // Each call builds its own fixture, so the second run does not continue on the session
        // object of the first.
        UiFixture fixture;
        fixture.Start();
        const Forms& forms = fixture.App().Windows();
        GameSession& session = fixture.Session();
        // Lays four stones, columns 5 to 8 of row 10. The fifth, at (9, 10), comes from play: the
        // human's press in the two wins, the computer's answer in the loss. The same cells serve
        // all three games, which counts on a finished game giving way to an empty board.
        auto fiveFor = [&](CellState side) {
            for (int X = 5; X <= 8; ++X)
                fixture.PutStone(X, 10, side);
        };
        // Must run while the dialog is open, since hidden labels are left out. Labels are stored
        // as "objectName=text", for example "InfoLabel=Gewonnen!", so an expected text is tied to
        // its control; titles and group captions are stored bare.
        auto note = [&](QWidget* modal) {
            shown << modal->windowTitle();
            for (QLabel* label : modal->findChildren<QLabel*>())
                if (label->isVisible() && !label->text().isEmpty())
                    shown << label->objectName() + '=' + label->text();
            for (QGroupBox* box : modal->findChildren<QGroupBox*>())
                shown << box->title();
        };

        // So low a count makes this win a record, which brings up the High Scores dialog with its
        // name field.
        session.MoveCount = 3;
        fiveFor(csHuman);
        WhenModalOpens([&](QWidget* modal) {
            note(modal);
            QTest::keyClicks(forms.Form3b->Edit1, QStringLiteral("Anna"));
            ClickHoverButton(modal, "Button1");
        });
        fixture.PressCell(9, 10);

        // With 200 moves the win is too slow for the table, so the result box comes and no name is
        // asked.
        session.MoveCount = 200;
        fiveFor(csHuman);
        WhenModalOpens([&](QWidget* modal) {
            note(modal);
            ClickHoverButton(modal, "Button1");
        });
        fixture.PressCell(9, 10);

        // The human stone at column 4 closes the left end of the computer's four, so (9, 10) is
        // the one cell that completes its five.
        fixture.PutStone(4, 10, csHuman);
        fiveFor(csComputer);
        session.MoveCount = 10;
        WhenModalOpens([&](QWidget* modal) {
            note(modal);
            ClickHoverButton(modal, "Button1");
        });
        // A press far from row 10 leaves (9, 10) open, and the computer's answer there ends the
        // game as a loss.
        fixture.PressCell(15, 16);

        // Options: another board, OK and yes; then the score reset, yes,
        // and Cancel.
        auto answerYes = [&](QWidget* modal) {
            note(modal);
            ClickHoverButton(modal, "Button1");
        };
        WhenModalOpens([&](QWidget* modal) {
            note(modal);
            QTest::mouseClick(forms.Form2->Box1Image2, Qt::LeftButton);
            // Arranged inside the Options handler, just before the click on OK, so that it answers
            // the question and not the Options dialog itself.
            WhenModalOpens(answerYes);
            ClickHoverButton(modal, "Button2");
        });
        forms.Form1->Button2Click();
        // Options is not noted again, as its texts were taken the first time; the reset question
        // is noted by its own handler. Options stays open after the yes, so Cancel has to close
        // it.
        WhenModalOpens([&](QWidget* modal) {
            WhenModalOpens(answerYes);
            ClickHoverButton(modal, "Button1");
            ClickHoverButton(modal, "Button3");
        });
        forms.Form1->Button2Click();

        WhenModalOpens([&](QWidget* modal) {
            note(modal);
            ClickHoverButton(modal, "Button1");
        });
        forms.Form1->Button5Click();
        forms.Form3b->Mode = 1;
        WhenModalOpens([&](QWidget* modal) {
            note(modal);
            ClickHoverButton(modal, "Button1");
        });
        forms.Form1->Button3Click();

        // A game in progress asks before the next; no keeps it.
        fixture.PressCell(3, 3);
        WhenModalOpens([&](QWidget* modal) {
            note(modal);
            ClickHoverButton(modal, "Button2");
        });
        forms.Form1->Button1Click();

        fixture.ExpectCleanFinish();
        QFile file(fixture.SettingsPath());
        // An unreadable file gives empty bytes. The caller refuses an empty German result, so two
        // failed reads cannot pass as equal files.
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return file.readAll();
    }

private slots:
    void initTestCase() {
        InitUiTests();
        // Without the variable the run stops here: when this function fails, Qt Test runs none of
        // the tests.
        QCOMPARE(qgetenv("LANGUAGE"), QByteArray("de"));
        QCOMPARE(InstallTranslations(*QCoreApplication::instance()), QStringLiteral("de"));
        UsePictureWordsOfLanguage();
    }

    // The main window shows its pictures lettered in German: the New Game
    // button is the German picture, not the stored English one, and so is
    // the clock's badge.
    void mainWindowLetteredInGerman() {
        UiFixture fixture;
        fixture.Start();
        const qreal ratio = fixture.Form()->devicePixelRatioF();
        // The grab is in device pixels. Both sides of the comparison are brought to one format and
        // a ratio of 1, so that only their pixels can differ.
        QImage shown = fixture.Form()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        shown.setDevicePixelRatio(1);
        // Turns a place in window units into device pixels: at ratio 2 the 140 by 25 button is cut
        // out as 280 by 50.
        auto area = [&](const QRect& place) {
            return shown.copy(QRect((QPointF(place.topLeft()) * ratio).toPoint(), (QSizeF(place.size()) * ratio).toSize()));
        };
        // Cuts the part out in the stored variant's own pixels, then scales it to the size `area`
        // gives for the same part. Equal sizes matter, because images of different sizes would
        // count as different whatever they show.
        auto english = [&](const QString& name, const QRect& part) {
            QImage stored = DecodeImage(ResourceBytes(VariantPath(name, VariantScale(ratio))), "png");
            const int scale = VariantScale(ratio);
            stored = stored.copy(QRect(part.topLeft() * scale, part.size() * scale)).convertToFormat(QImage::Format_RGB32);
            return stored.scaled((QSizeF(part.size()) * ratio).toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        };
        const QRect button(Layout::CommandButton(0), QSize(140, 25));
        QImage german = PictureForRatio(QStringLiteral("F1Button1A"), ratio).toImage().convertToFormat(QImage::Format_RGB32);
        german.setDevicePixelRatio(1);
        QCOMPARE(area(button), german);
        // The match above would also hold if both sides were still lettered in English; this rules
        // that out.
        QVERIFY(area(button) != english(QStringLiteral("F1Button1A"), QRect(QPoint(), button.size())));
        // The clock's word, in the background's piece left of the board.
        const QRect badgeWord(Layout::kStatusLabels[0].left() - 10, Layout::kStatusLabels[0].top() - 22, 65, 16);
        // The badge is given in window coordinates, so the picture's own place is subtracted to
        // find the same spot inside it.
        QVERIFY(area(badgeWord) != english(QStringLiteral("F1BackgroundLeft"), badgeWord.translated(-LetteringOf(QStringLiteral("F1BackgroundLeft")).place)));
        fixture.ExpectCleanFinish();
    }

    // An empty result means no translation, which leaves the English source texts. The first
    // language in the list that the game can serve wins, and English counts as one: en-US before
    // de-DE gives none, while ja-JP before ru-RU gives "ru".
    void languageChoice_data() {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("German") << QStringList{"de"} << "de";
        QTest::newRow("German of Austria") << QStringList{"de-AT", "de"} << "de";
        QTest::newRow("English first") << QStringList{"en-US", "de-DE"} << "";
        QTest::newRow("English of Britain first") << QStringList{"en-GB", "fr"} << "";
        QTest::newRow("uncarried, then carried") << QStringList{"ja-JP", "ru-RU"} << "ru";
        QTest::newRow("none carried") << QStringList{"ja-JP", "ko"} << "";
        QTest::newRow("none named") << QStringList{} << "";
        QTest::newRow("Brazil's Portuguese") << QStringList{"pt-BR"} << "pt_BR";
        // The Brazilian translation serves Portugal too, so the region need not match.
        QTest::newRow("Portugal's Portuguese") << QStringList{"pt-PT"} << "pt_BR";
        QTest::newRow("underscore form") << QStringList{"uk_UA"} << "uk";
        QTest::newRow("C locale") << QStringList{"C"} << "";
    }

    void languageChoice() {
        QFETCH(QStringList, languages);
        QFETCH(QString, chosen);
        QCOMPARE(TranslationFor(languages), chosen);
    }

    void germanEverywhereSameFile() {
        QStringList german;
        const QByteArray germanFile = PlayEverything(german);
        QVERIFY(!germanFile.isEmpty());
        // What a player reads in the dialogs, in the order they came.
        const QStringList expected = {
            " Bestenliste", "TopLabel1=Dein Name:",
            " Spielergebnis", "InfoLabel=Gewonnen!",
            " Spielergebnis", "InfoLabel=Verloren!",
            " Optionen", " Spielbrett  ", " Steine  ", " Wer beginnt  ",
            " Bestätigung", "InfoLabel=Einstellungen übernehmen?",
            " Bestätigung", "InfoLabel=Spielzähler zurücksetzen?",
            " Über das Spiel", "VersionLabel= Version 1.0",
            " Bestenliste", "Label1a=1. Anna", "Label2a=2. Namenlos",
            " Bestätigung", "InfoLabel=Neues Spiel starten?",
        };
        // Each text may stand anywhere in the list; the order is not compared.
        for (const QString& text : expected)
            QVERIFY2(german.contains(text), qPrintable(text + QStringLiteral(" not shown in:\n") + german.join('\n')));
        QVERIFY(german.contains(QStringLiteral("TopLabel3=Züge")));
        // The stored filler name must reach the player only in translation, while the file keeps
        // it as it is, as checked at the end.
        QVERIFY(german.filter(QStringLiteral("NoName")).isEmpty());

        // The installed translator is found as a child of the application. Removing it does not
        // delete it, so the same object can be installed again after the English run.
        QTranslator* installed = nullptr;
        for (QTranslator* candidate : QCoreApplication::instance()->findChildren<QTranslator*>())
            installed = candidate;
        QVERIFY(installed);
        QVERIFY(QCoreApplication::removeTranslator(installed));
        QStringList english;
        const QByteArray englishFile = PlayEverything(english);
        // Put back before the comparisons, since a failing one returns at once and the tests that
        // follow need German.
        QVERIFY(QCoreApplication::installTranslator(installed));
        QVERIFY(english.contains(QStringLiteral("InfoLabel=Apply these settings ?")));
        QVERIFY(english.contains(QStringLiteral("Label2a=2. NoName")));
        // Equal counts show that both runs met the same number of titles, labels and captions.
        QCOMPARE(english.size(), german.size());
        QCOMPARE(germanFile, englishFile);
        QVERIFY(germanFile.contains("Player2=NoName"));
        QVERIFY(germanFile.contains("Player1=Anna"));
    }

    // What the board, the labels and the dialogs tell a screen reader: whole
    // German sentences, the numbers in their places.
    void screenReaderInGerman() {
        UiFixture fixture;
        fixture.Start();
        TForm1* form = fixture.Form();
        const Forms& forms = fixture.App().Windows();
        GameSession& session = fixture.Session();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
        // Keys go to the window, which passes them to the widget with the focus; that is why the
        // form has to be active first.
        auto key = [&](int k) { QTest::keyClick(form->windowHandle(), Qt::Key(k)); };

        QCOMPARE(Description(form->Field),
                 QStringLiteral("Pfeiltasten: bewegen; Eingabetaste: Stein setzen; L: letzte Züge; T: Zeit und Spielstand"));
        QCOMPARE(Name(form->CountLabel), QStringLiteral("Gewonnen 0, verloren 0"));
        // The steps must end at column 10, row 11. Later moves count from there: eight steps up
        // lead to row 3, in the same column.
        key(Qt::Key_Left);
        key(Qt::Key_Down);
        QCOMPARE(form->BoardSpeech(), QStringLiteral("Spalte 10, Zeile 11: leer"));
        key(Qt::Key_Return);
        QCOMPARE(form->BoardSpeech(), QStringLiteral("du: Spalte 10, Zeile 11; Computer: Spalte %1, Zeile %2")
                                          .arg(session.LastX)
                                          .arg(session.LastY));
        key(Qt::Key_T);
        const QString status = form->BoardSpeech();
        // Only the start of the time is compared, because the seconds depend on how fast the test
        // runs.
        QVERIFY2(status.startsWith(QLatin1String("Zeit 00:")) && status.endsWith(QStringLiteral(", Züge 1, Gewonnen 0, verloren 0")),
                 qPrintable(status));

        // Four in row 3, the fifth by Enter: the five from its first cell to
        // its last, on the board and in the result box.
        session.MoveCount = 200;
        // Columns 6 to 9 are filled, so the stone set at column 10 completes the five.
        for (int X = 6; X <= 9; ++X)
            fixture.PutStone(X, 3, csHuman);
        for (int step = 0; step < 8; ++step)
            key(Qt::Key_Up);
        QCOMPARE(form->BoardSpeech(), QStringLiteral("Spalte 10, Zeile 3: leer"));
        QString saidAtEnd, boxSays;
        WhenModalOpens([&](QWidget* modal) {
            // Read while the box is open, because the speech changes to the new game's once it is
            // closed.
            saidAtEnd = form->BoardSpeech();
            boxSays = Description(modal);
            ClickHoverButton(modal, "Button1");
        });
        key(Qt::Key_Return);
        // The box may open only after the key press has returned, so the test waits. The
        // description is stored last, so once it is there the speech has been read too.
        QTRY_VERIFY(!boxSays.isEmpty());
        const QString five = QStringLiteral("Du gewinnst: fünf in einer Reihe von Spalte 6, Zeile 3 bis Spalte 10, Zeile 3");
        QCOMPARE(boxSays, five);
        // The computer's cell in the middle of the sentence is not fixed by the test, so only the
        // two ends are compared.
        QVERIFY2(saidAtEnd.startsWith(QLatin1String("du: Spalte 10, Zeile 3; Computer: Spalte ")) &&
                     saidAtEnd.endsWith(QStringLiteral(". ") + five),
                 qPrintable(saidAtEnd));
        QTRY_COMPARE(form->BoardSpeech(), QStringLiteral("Neues Spiel, du beginnst"));

        // Options: each group by what it chooses, each answer by its place.
        QCOMPARE(Name(forms.Form2->Box3), QStringLiteral("Wer beginnt"));
        // A picture's name says what it chooses, its description where it stands in its group.
        QCOMPARE(Name(forms.Form2->Box3Image2), QStringLiteral("Der Computer"));
        QCOMPARE(Description(forms.Form2->Box3Image2), QStringLiteral("Wer beginnt: 2 von 2"));
        QCOMPARE(Description(forms.Form2->Box1Image3), QStringLiteral("Spielbrett: 3 von 3"));

        // A record: its moves, rank and the table's ranks.
        session.MoveCount = 65;
        forms.Form3b->Mode = 2;
        forms.Form3b->SetOccasion({});
        QString fieldSays;
        RunModal(forms.Form3b, [&](QWidget* modal) {
            fieldSays = Description(forms.Form3b->Edit1);
            ClickHoverButton(modal, "Button1");
        });
        QCOMPARE(fieldSays, QStringLiteral("Gewonnen in 65 Zügen: ein neuer Rekord, Platz 2 von 5."));
        fixture.ExpectCleanFinish();
    }

    // Counts of moves in the forms Russian gives them: one, few, many and
    // the teens, in the table's rows and in a record's sentence.
    void movesInRussianPluralForms() {
        QTranslator russian;
        QVERIFY(russian.load(QStringLiteral(":/i18n/quinarelle_ru.qm")));
        // Qt asks the translator installed last first, so Russian covers the German one, which
        // stays installed beneath it.
        QVERIFY(QCoreApplication::installTranslator(&russian));
        UiFixture fixture;
        fixture.Start();
        const Forms& forms = fixture.App().Windows();
        GameSession& session = fixture.Session();
        // The first entry only fills index 0, as ranks count from 1. 21 takes the form for one, 22
        // for few and 25 for many; 111 and 112 take the many form although they end in 1 and 2.
        const int moves[] = {0, 21, 22, 25, 111, 112};
        for (int r = 1; r <= HighScoreTable::Ranks; ++r)
            session.Scores.Score[size_t(r)] = moves[r];
        session.Scores.Player[1] = "Анна";
        QString tableSays, recordSays;
        forms.Form3b->Mode = 1;
        RunModal(forms.Form3b, [&](QWidget* modal) {
            tableSays = Description(modal);
            ClickHoverButton(modal, "Button1");
        });
        // 24 falls between the 22 of rank 2 and the 25 of rank 3, hence place 3, and it takes the
        // few form, "хода".
        session.MoveCount = 24;
        forms.Form3b->Mode = 2;
        RunModal(forms.Form3b, [&](QWidget* modal) {
            recordSays = Description(forms.Form3b->Edit1);
            ClickHoverButton(modal, "Button1");
        });
        // Removed before the comparisons, so a failing one cannot leave Russian in use.
        QCoreApplication::removeTranslator(&russian);
        QCOMPARE(tableSays, QStringLiteral("1. Анна, 21 ход; 2. Аноним, 22 хода; 3. Аноним, 25 ходов; "
                                           "4. Аноним, 111 ходов; 5. Аноним, 112 ходов"));
        QCOMPARE(recordSays, QStringLiteral("Вы выиграли за 24 хода: новый рекорд, место 3 из 5."));
        fixture.ExpectCleanFinish();
    }
};

// The tests show and grab widgets, so this main, unlike the guiless one, creates a full
// QApplication. The moc output is included below because the Q_OBJECT class is defined in a source
// file.
QTEST_MAIN(GermanGameTest)
#include "tst_GermanGame.moc"
