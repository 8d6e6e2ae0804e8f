#include "DialogDriver.h"
#include "DialogFixture.h"
#include "dialogs/TForm2.h"
#include "dialogs/TForm5a.h"
#include "mainwindow/TForm1.h"
#include "persistence/SettingsStore.h"
#include "widgets/PictureControl.h"
#include "pictures/PictureStore.h"

#include <QGroupBox>
#include <QLabel>
#include <QStandardPaths>
#include <QTest>

// The Options dialog on the real windows: clicks change the session at
// once, only a confirmed OK stores the three choices, Reset stores the
// zeroed counters, Cancel stores nothing.
class OptionsDialogTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<DialogFixture> fixture_;
    TForm2* form2_ = nullptr;
    std::shared_ptr<QStringList> writes_ = std::make_shared<QStringList>();

    quinarelle::GameSession& Session() { return fixture_->Session(); }

    // From here on, every value the store saves lands in writes_, in order.
    void RecordWrites() {
        writes_->clear();
        fixture_->App().Store().SetWriteObserver([writes = writes_](const QString& name, const QVariant& value) {
            writes->append(name + '=' + value.toString());
        });
    }
    static void Click(QWidget* picture) { QTest::mouseClick(picture, Qt::LeftButton); }

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        // The checks below tell previews apart by their pictures.
        QVERIFY(LoadPicture("F2Field1A").toImage() != LoadPicture("F2Field1B").toImage());
        QVERIFY(LoadPicture("F2Field1Fig2B").toImage() != LoadPicture("F2Field2Fig2B").toImage());
        QVERIFY(LoadPicture("F2Player1A").toImage() != LoadPicture("F2Player1B").toImage());
    }

    void init() {
        fixture_ = std::make_unique<DialogFixture>();
        form2_ = fixture_->Windows().Form2;
    }

    void cleanup() {
        QVERIFY2(fixture_->StoreErrors().isEmpty(), qPrintable(fixture_->StoreErrors().join('\n')));
        fixture_.reset();
    }

    void layoutAndCaptions() {
        QCOMPARE(form2_->windowTitle(), QStringLiteral(" Options"));
        QCOMPARE(form2_->size(), QSize(343, 185));
        QVERIFY(form2_->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(form2_->Button3->A()->geometry(), QRect(192, 153, 140, 25));
        // The captions, and the previews placed by their frames, are set
        // before the first show: as shown.
        QStringList titles;
        QRect preview;
        RunModal(form2_, [&](QWidget*) {
            titles = {form2_->Box1->title(), form2_->Box2->title(), form2_->Box3->title()};
            preview = form2_->Box2Image3->geometry();
            ClickHoverButton(form2_, "Button3");
        });
        QCOMPARE(titles, QStringList({" Field  ", " Figures  ", " Game started  "}));
        // Across at its place; down as far as the style's frame line needs
        // (the hidpi test checks it clears the line).
        QCOMPARE(preview.topLeft().x(), 121);
        QVERIFY(preview.top() >= 16);
        QCOMPARE(preview.size(), QSize(48, 48));
        QCOMPARE(form2_->Box2Image3->parentWidget(), form2_->Box2);
    }

    // Each show draws the previews from the session and clears Applied.
    void showDrawsTheCurrentChoice() {
        Session().NField = 2;
        Session().NPair = 3;
        Session().HumanFirst = false;
        form2_->Applied = true;
        RunModal(form2_, [this](QWidget*) {
            QVERIFY(Shows(form2_->Box1Image1, "F2Field1A"));
            QVERIFY(Shows(form2_->Box1Image2, "F2Field2B"));
            QVERIFY(Shows(form2_->Box1Image3, "F2Field3A"));
            QVERIFY(Shows(form2_->Box2Image1, "F2Field2Fig1A"));
            QVERIFY(Shows(form2_->Box2Image2, "F2Field2Fig2A"));
            QVERIFY(Shows(form2_->Box2Image3, "F2Field2Fig3B"));
            QVERIFY(Shows(form2_->Box3Image1, "F2Player1A"));
            QVERIFY(Shows(form2_->Box3Image2, "F2Player2B"));
            QVERIFY(!form2_->Applied);
            ClickHoverButton(form2_, "Button3");
        });
        QCOMPARE(Session().HumanFirst, false);
    }

    // Clicks change the session at once; a field click redraws the figure
    // row on that field with the chosen pair still framed. Cancel then
    // stores nothing and undoes nothing.
    void clicksThenCancel() {
        const auto before = fixture_->Stored();
        Session().NPair = 3;
        RunModal(form2_, [this](QWidget*) {
            Click(form2_->Box1Image2);
            QCOMPARE(Session().NField, 2);
            QVERIFY(Shows(form2_->Box1Image1, "F2Field1A"));
            QVERIFY(Shows(form2_->Box1Image2, "F2Field2B"));
            QVERIFY(Shows(form2_->Box2Image3, "F2Field2Fig3B"));
            QVERIFY(Shows(form2_->Box2Image1, "F2Field2Fig1A"));

            Click(form2_->Box2Image1);
            QCOMPARE(Session().NPair, 1);
            QVERIFY(Shows(form2_->Box2Image1, "F2Field2Fig1B"));
            QVERIFY(Shows(form2_->Box2Image3, "F2Field2Fig3A"));

            Click(form2_->Box3Image2);
            QCOMPARE(Session().HumanFirst, false);
            QVERIFY(Shows(form2_->Box3Image1, "F2Player1A"));
            QVERIFY(Shows(form2_->Box3Image2, "F2Player2B"));

            // The framed picture clicked again changes nothing.
            Click(form2_->Box1Image2);
            QCOMPARE(Session().NField, 2);
            QVERIFY(Shows(form2_->Box1Image2, "F2Field2B"));
            QVERIFY(Shows(form2_->Box2Image1, "F2Field2Fig1B"));

            ClickHoverButton(form2_, "Button3");
        });
        QVERIFY(!form2_->isVisible());
        QVERIFY(!form2_->Applied);
        QCOMPARE(Session().NField, 2);
        QCOMPARE(Session().NPair, 1);
        QCOMPARE(Session().HumanFirst, false);
        QCOMPARE(fixture_->Stored(), before);
    }

    // OK asks first; "No" keeps the dialog open and stores nothing, "Yes"
    // stores exactly the three choices, in this order, and closes with
    // Applied set.
    void okAnsweredNoThenYes() {
        const auto before = fixture_->Stored();
        RecordWrites();
        bool openAfterNo = false;
        bool appliedAfterNo = true;
        QMap<QString, QString> storedAfterNo;
        QString question;
        RunModal(form2_, [&](QWidget*) {
            Click(form2_->Box1Image3);
            Click(form2_->Box2Image2);
            Click(form2_->Box3Image2);
            AnswerNextModal("Button2");
            ClickHoverButton(form2_, "Button2");
            question = LastModalText();
            openAfterNo = form2_->isVisible();
            appliedAfterNo = form2_->Applied;
            storedAfterNo = fixture_->Stored();
            AnswerNextModal("Button1");
            ClickHoverButton(form2_, "Button2");
        });
        QCOMPARE(question, QStringLiteral("Apply these settings ?"));
        QVERIFY(openAfterNo);
        QVERIFY(!appliedAfterNo);
        QCOMPARE(storedAfterNo, before);

        QVERIFY(!form2_->isVisible());
        QVERIFY(form2_->Applied);
        const auto after = fixture_->Stored();
        QCOMPARE(DialogFixture::Changed(before, after), QStringList({"HumanFirst", "NField", "NPair"}));
        QCOMPARE(after["NField"], QStringLiteral("3"));
        QCOMPARE(after["NPair"], QStringLiteral("2"));
        QCOMPARE(after["HumanFirst"], QStringLiteral("0"));
        QCOMPARE(*writes_, QStringList({"NField=3", "NPair=2", "HumanFirst=0"}));
    }

    // A Confirmation closed without an answer counts as No.
    void okWithConfirmationClosed() {
        const auto before = fixture_->Stored();
        bool stillOpen = false;
        RunModal(form2_, [&](QWidget*) {
            Click(form2_->Box1Image2);
            WhenModalOpens([](QWidget* confirmation) { confirmation->close(); });
            ClickHoverButton(form2_, "Button2");
            stillOpen = form2_->isVisible();
            ClickHoverButton(form2_, "Button3");
        });
        QVERIFY(stillOpen);
        QVERIFY(!form2_->Applied);
        QCOMPARE(fixture_->Stored(), before);
    }

    void resetCounter_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("reset");
        QTest::newRow("yes") << "Button1" << true;
        QTest::newRow("no") << "Button2" << false;
    }

    // Reset asks, then zeroes both counters in memory, on the main window's
    // score label and in the store; the dialog stays open and the choices
    // clicked before are neither stored nor undone.
    void resetCounter() {
        QFETCH(QString, answer);
        QFETCH(bool, reset);
        Session().GameAll = 7;
        Session().GameWin = 3;
        QVERIFY(fixture_->App().Store().WriteRegInteger("GameAll", 7));
        QVERIFY(fixture_->App().Store().WriteRegInteger("GameWin", 3));
        QLabel* countLabel = fixture_->Windows().Form1->CountLabel;
        countLabel->setText("3:4");
        const auto before = fixture_->Stored();
        RecordWrites();
        bool stillOpen = false;
        QString question;
        RunModal(form2_, [&](QWidget*) {
            Click(form2_->Box1Image3);
            AnswerNextModal(answer);
            ClickHoverButton(form2_, "Button1");
            question = LastModalText();
            stillOpen = form2_->isVisible();
            ClickHoverButton(form2_, "Button3");
        });
        QCOMPARE(question, QStringLiteral("Reset game counter ?"));
        QVERIFY(stillOpen);
        QCOMPARE(Session().NField, 3);
        const auto after = fixture_->Stored();
        if (!reset) {
            QCOMPARE(Session().GameAll, 7);
            QCOMPARE(countLabel->text(), QStringLiteral("3:4"));
            QCOMPARE(after, before);
            return;
        }
        QCOMPARE(Session().GameAll, 0);
        QCOMPARE(Session().GameWin, 0);
        QCOMPARE(countLabel->text(), QStringLiteral("0:0"));
        QCOMPARE(DialogFixture::Changed(before, after), QStringList({"GameAll", "GameWin"}));
        QCOMPARE(after["GameAll"], QStringLiteral("0"));
        QCOMPARE(after["GameWin"], QStringLiteral("0"));
        QCOMPARE(*writes_, QStringList({"GameAll=0", "GameWin=0"}));
    }

    // A board number edited into the store outside 1..3 opens the dialog
    // without a framed board and with the pairs shown on the first board.
    void outOfRangeFieldStillShows() {
        Session().NField = 7;
        RunModal(form2_, [this](QWidget*) {
            QVERIFY(Shows(form2_->Box1Image1, "F2Field1A"));
            QVERIFY(Shows(form2_->Box1Image2, "F2Field2A"));
            QVERIFY(Shows(form2_->Box1Image3, "F2Field3A"));
            QVERIFY(Shows(form2_->Box2Image1, "F2Field1Fig1B"));
            ClickHoverButton(form2_, "Button3");
        });
        QCOMPARE(Session().NField, 7);
    }
};

QTEST_MAIN(OptionsDialogTest)
#include "tst_OptionsDialog.moc"
