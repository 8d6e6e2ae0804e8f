#include "DialogDriver.h"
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

#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTranslator>

using namespace quinarelle;

// The game started with LANGUAGE=de (CTest sets it, with LANG=C.UTF-8):
// German in every dialog, and the settings file it stores byte for byte
// the one an English run of the same events stores.
class GermanGameTest : public QObject {
    Q_OBJECT

private:
    QTranslator* german_ = nullptr;

    // A record won, a game won without a record, a game lost, the Options
    // applied, the score reset, the About dialog, the question before a new
    // game: what every dialog showed, and the settings file's bytes after.
    static QByteArray PlayEverything(QStringList& shown) {
        UiFixture fixture;
        fixture.Start();
        const Forms& forms = fixture.App().Windows();
        GameSession& session = fixture.Session();
        auto fiveFor = [&](CellState side) {
            for (int X = 5; X <= 8; ++X)
                fixture.PutStone(X, 10, side);
        };
        auto note = [&](QWidget* modal) {
            shown << modal->windowTitle();
            for (QLabel* label : modal->findChildren<QLabel*>())
                if (label->isVisible() && !label->text().isEmpty())
                    shown << label->objectName() + '=' + label->text();
            for (QGroupBox* box : modal->findChildren<QGroupBox*>())
                shown << box->title();
        };

        session.MoveCount = 3;
        fiveFor(csHuman);
        WhenModalOpens([&](QWidget* modal) {
            note(modal);
            QTest::keyClicks(forms.Form3b->Edit1, QStringLiteral("Anna"));
            ClickHoverButton(modal, "Button1");
        });
        fixture.PressCell(9, 10);

        session.MoveCount = 200;
        fiveFor(csHuman);
        WhenModalOpens([&](QWidget* modal) {
            note(modal);
            ClickHoverButton(modal, "Button1");
        });
        fixture.PressCell(9, 10);

        fixture.PutStone(4, 10, csHuman);
        fiveFor(csComputer);
        session.MoveCount = 10;
        WhenModalOpens([&](QWidget* modal) {
            note(modal);
            ClickHoverButton(modal, "Button1");
        });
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
            WhenModalOpens(answerYes);
            ClickHoverButton(modal, "Button2");
        });
        forms.Form1->Button2Click();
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
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return file.readAll();
    }

private slots:
    void initTestCase() {
        InitUiTests();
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
        QImage shown = fixture.Form()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        shown.setDevicePixelRatio(1);
        auto area = [&](const QRect& place) {
            return shown.copy(QRect((QPointF(place.topLeft()) * ratio).toPoint(), (QSizeF(place.size()) * ratio).toSize()));
        };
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
        QVERIFY(area(button) != english(QStringLiteral("F1Button1A"), QRect(QPoint(), button.size())));
        // The clock's word, in the background's piece left of the board.
        const QRect badgeWord(Layout::kStatusLabels[0].left() - 10, Layout::kStatusLabels[0].top() - 22, 65, 16);
        QVERIFY(area(badgeWord) != english(QStringLiteral("F1BackgroundLeft"), badgeWord.translated(-LetteringOf(QStringLiteral("F1BackgroundLeft")).place)));
        fixture.ExpectCleanFinish();
    }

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
        for (const QString& text : expected)
            QVERIFY2(german.contains(text), qPrintable(text + QStringLiteral(" not shown in:\n") + german.join('\n')));
        QVERIFY(german.contains(QStringLiteral("TopLabel3=Züge")));
        QVERIFY(german.filter(QStringLiteral("NoName")).isEmpty());

        QTranslator* installed = nullptr;
        for (QTranslator* candidate : QCoreApplication::instance()->findChildren<QTranslator*>())
            installed = candidate;
        QVERIFY(installed);
        QVERIFY(QCoreApplication::removeTranslator(installed));
        QStringList english;
        const QByteArray englishFile = PlayEverything(english);
        QVERIFY(QCoreApplication::installTranslator(installed));
        QVERIFY(english.contains(QStringLiteral("InfoLabel=Apply these settings ?")));
        QVERIFY(english.contains(QStringLiteral("Label2a=2. NoName")));
        QCOMPARE(english.size(), german.size());
        QCOMPARE(germanFile, englishFile);
        QVERIFY(germanFile.contains("Player2=NoName"));
        QVERIFY(germanFile.contains("Player1=Anna"));
    }
};

QTEST_MAIN(GermanGameTest)
#include "tst_GermanGame.moc"
