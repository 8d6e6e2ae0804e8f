#include "app/FailureBoxes.h"
#include "DialogDriver.h"
#include "DialogFixture.h"
#include "dialogs/LinkLabel.h"
#include "dialogs/TForm2.h"
#include "dialogs/TForm3a.h"
#include "dialogs/TForm3b.h"
#include "dialogs/TForm4.h"
#include "dialogs/TForm5a.h"
#include "mainwindow/TForm1.h"
#include "persistence/SettingsStore.h"
#include "widgets/BorderlessWindow.h"
#include "widgets/PictureControl.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QMouseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTest>
#include <QUrl>

// Receives the addresses the About dialog hands to the desktop.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
};

// The Confirmation, Game result and About dialogs, and the hover mechanism
// that every dialog shares.
class DialogBasicsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<DialogFixture> fixture_;

    DialogWindow* Dialog(const QString& name) const {
        const Forms& w = fixture_->Windows();
        if (name == "Form2")
            return w.Form2;
        if (name == "Form3a")
            return w.Form3a;
        if (name == "Form3b")
            return w.Form3b;
        if (name == "Form4")
            return w.Form4;
        return w.Form5a;
    }

    // A pointer move to a point of the dialog, delivered to whatever lies
    // there as the window system would.
    static void MoveTo(QWidget* dialog, QPoint pos) {
        QWidget* target = dialog->childAt(pos);
        if (!target)
            target = dialog;
        QTest::mouseMove(target, target->mapFrom(dialog, pos));
    }

    // A move with the left button held, as while dragging across the
    // dialog: controls that do not use it pass it on to their parents.
    static void DragTo(QWidget* dialog, QPoint pos) {
        QWidget* target = dialog->childAt(pos);
        if (!target)
            target = dialog;
        const QPoint local = target->mapFrom(dialog, pos);
        QMouseEvent move(QEvent::MouseMove, local, target->mapToGlobal(local), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(target, &move);
    }

    static bool Lit(DialogWindow* dialog, const QString& button) {
        for (HoverButton* b : dialog->HoverButtons().Buttons())
            if (b->objectName() == button)
                return b->IsHighlighted() && b->B()->isVisible() && !b->A()->isVisible();
        return false;
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { fixture_ = std::make_unique<DialogFixture>(); }
    void cleanup() { fixture_.reset(); }

    void windows_data() {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("size");
        QTest::newRow("Options") << "Form2" << " Options" << QSize(343, 185);
        QTest::newRow("Game result") << "Form3a" << " Game result" << QSize(275, 131);
        QTest::newRow("High Scores") << "Form3b" << " High Scores" << QSize(282, 255);
        QTest::newRow("About") << "Form4" << " About" << QSize(383, 201);
        QTest::newRow("Confirmation") << "Form5a" << " Confirmation" << QSize(300, 121);
    }

    // Borderless, modal, fixed-size dialogs of the main window, every
    // button normal at the start.
    void windows() {
        QFETCH(QString, dialog);
        QFETCH(QString, caption);
        QFETCH(QSize, size);
        DialogWindow* d = Dialog(dialog);
        QCOMPARE(d->windowTitle(), caption);
        QCOMPARE(d->size(), size);
        QCOMPARE(d->minimumSize(), size);
        QCOMPARE(d->maximumSize(), size);
        QVERIFY(d->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(d->isModal());
        QCOMPARE(d->parentWidget(), static_cast<QWidget*>(fixture_->Windows().Form1));
        QVERIFY(!d->HoverButtons().Buttons().empty());
        for (HoverButton* b : d->HoverButtons().Buttons()) {
            QVERIFY(!b->IsHighlighted());
            QCOMPARE(b->A()->size(), QSize(140, 25));
            QCOMPARE(b->B()->geometry(), b->A()->geometry());
        }
    }

    void confirmation_data() {
        QTest::addColumn<QString>("previous"); // the answer of an earlier show
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("answer");
        QTest::newRow("yes") << "" << "Button1" << "Yes";
        QTest::newRow("no") << "" << "Button2" << "No";
        QTest::newRow("closed") << "" << "close" << "No";
        QTest::newRow("closed after a yes") << "Button1" << "close" << "No";
        QTest::newRow("no after a yes") << "Button1" << "Button2" << "No";
    }

    void confirmation() {
        QFETCH(QString, previous);
        QFETCH(QString, action);
        QFETCH(QString, answer);
        TForm5a* form5a = fixture_->Windows().Form5a;
        QVERIFY(form5a->Answer.isEmpty());
        if (!previous.isEmpty()) {
            RunModal(form5a, [&](QWidget*) { ClickHoverButton(form5a, previous); });
            QCOMPARE(form5a->Answer, QStringLiteral("Yes"));
        }
        form5a->InfoLabel->setText("Start new game ?");
        QString answerOnShow;
        RunModal(form5a, [&](QWidget* modal) {
            answerOnShow = form5a->Answer;
            if (action == "close")
                modal->close();
            else
                ClickHoverButton(form5a, action);
        });
        QCOMPARE(answerOnShow, QStringLiteral("No"));
        QCOMPARE(LastModalText(), QStringLiteral("Start new game ?"));
        QVERIFY(!form5a->isVisible());
        QCOMPARE(form5a->Answer, answer);
        // The dialog never touches the question.
        QCOMPARE(form5a->InfoLabel->text(), QStringLiteral("Start new game ?"));
    }

    void gameResult() {
        TForm3a* form3a = fixture_->Windows().Form3a;
        form3a->InfoLabel->setText("You lose !");
        RunModal(form3a, [&](QWidget*) { ClickHoverButton(form3a, "Button1"); });
        QCOMPARE(LastModalText(), QStringLiteral("You lose !"));
        QVERIFY(!form3a->isVisible());
        QVERIFY(form3a->InfoLabel->font().bold());
        QCOMPARE(form3a->InfoLabel->font().pixelSize(), 16);
        QCOMPARE(form3a->InfoLabel->alignment(), Qt::AlignCenter);
    }

    // The links show what they open, open it through the desktop and leave
    // the dialog open.
    void aboutLinks() {
        UrlRecorder recorder;
        QDesktopServices::setUrlHandler("https", &recorder, "open");
        QDesktopServices::setUrlHandler("mailto", &recorder, "open");
        TForm4* form4 = fixture_->Windows().Form4;
        bool openAfterClicks = false;
        RunModal(form4, [&](QWidget*) {
            QTest::mouseClick(form4->InternetLabel2, Qt::LeftButton);
            QTest::mouseClick(form4->MailLabel2, Qt::LeftButton);
            openAfterClicks = form4->isVisible();
            ClickHoverButton(form4, "Button1");
        });
        QDesktopServices::unsetUrlHandler("https");
        QDesktopServices::unsetUrlHandler("mailto");
        QVERIFY(openAfterClicks);
        // The whole address, broken after a slash where it is too long for
        // the card.
        QCOMPARE(form4->InternetLabel2->text().remove(QLatin1Char('\n')),
                 QStringLiteral("https://oakhollows.example/quinarelle"));
        QCOMPARE(form4->MailLabel2->text(), QStringLiteral("support@oakhollows.example"));
        QCOMPARE(recorder.opened, QList<QUrl>({QUrl("https://oakhollows.example/quinarelle"),
                                               QUrl("mailto:support@oakhollows.example")}));
        QCOMPARE(form4->VersionLabel->text(), QStringLiteral(" version 1.0"));
        QCOMPARE(form4->ProduceLabel->text(), QStringLiteral("\u00A9 2026 Oakhollows"));
    }

    void hover_data() {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QPoint>("overControl"); // a label, group box or edit box
        QTest::addColumn<QPoint>("overSurface");
        QTest::newRow("Confirmation") << "Form5a" << QStringList{"Button1", "Button2"} << QPoint(150, 50)
                                      << QPoint(150, 80);
        QTest::newRow("Options: group box") << "Form2" << QStringList{"Button1", "Button2", "Button3"}
                                            << QPoint(100, 40) << QPoint(260, 28);
        QTest::newRow("Options: preview") << "Form2" << QStringList{"Button3", "Button1"} << QPoint(40, 70)
                                          << QPoint(188, 140);
        QTest::newRow("Game result") << "Form3a" << QStringList{"Button1"} << QPoint(180, 50) << QPoint(30, 110);
        QTest::newRow("High Scores: edit box") << "Form3b" << QStringList{"Button1"} << QPoint(150, 45)
                                               << QPoint(50, 235);
        QTest::newRow("High Scores: row") << "Form3b" << QStringList{"Button1"} << QPoint(50, 150)
                                          << QPoint(180, 150);
        QTest::newRow("About: link") << "Form4" << QStringList{"Button1"} << QPoint(210, 83) << QPoint(40, 60);
        QTest::newRow("About: notice") << "Form4" << QStringList{"Button1"} << QPoint(260, 30)
                                       << QPoint(150, 150);
    }

    // A move over a button lights it and puts out the others; moves over
    // labels, group boxes, previews and the edit box change nothing; a move
    // over the background puts every button out. Hidden again, a dialog
    // keeps its lit button.
    void hover() {
        QFETCH(QString, dialog);
        QFETCH(QStringList, buttons);
        QFETCH(QPoint, overControl);
        QFETCH(QPoint, overSurface);
        DialogWindow* d = Dialog(dialog);
        if (auto* form3b = qobject_cast<TForm3b*>(d))
            form3b->Mode = 2;
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d));
        QVERIFY2(d->childAt(overControl), "the control point must lie on a control");

        QString lastLit;
        for (const QString& name : buttons) {
            QWidget* a = d->findChild<QWidget*>(name + "A");
            QVERIFY(a);
            MoveTo(d, a->geometry().center());
            QVERIFY2(Lit(d, name), qPrintable(name));
            if (!lastLit.isEmpty())
                QVERIFY2(!Lit(d, lastLit), qPrintable(lastLit));
            // Further moves over the lit picture change nothing.
            MoveTo(d, a->geometry().center() + QPoint(3, 1));
            QVERIFY(Lit(d, name));
            lastLit = name;
        }
        MoveTo(d, overControl);
        QVERIFY(Lit(d, lastLit));
        DragTo(d, overControl);
        QVERIFY(Lit(d, lastLit));
        d->hide();
        d->show();
        QVERIFY(Lit(d, lastLit));
        MoveTo(d, overSurface);
        QVERIFY(!d->HoverButtons().Highlighted());
        d->hide();
    }

    // The game shows a failed write of the store in an error message box
    // that names the value, the file and the reason, in plain text.
    void storeFailureShowsAnErrorBox() {
        QTemporaryDir dir;
        const QString folder = dir.filePath("settings.ini");
        QVERIFY(QDir().mkpath(folder)); // a folder where the file should be
        SettingsStore store(folder);
        store.SetErrorReporter(ShowStoreFailure);
        QString caption;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        Qt::TextFormat format = Qt::AutoText;
        WhenModalOpens([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (box) {
                caption = box->windowTitle();
                icon = box->icon();
                format = box->textFormat();
            }
            modal->close();
        });
        QVERIFY(!store.WriteRegInteger("GameAll", 3));
        QCOMPARE(caption, QStringLiteral("Quinarelle"));
        QCOMPARE(icon, QMessageBox::Critical);
        QCOMPARE(format, Qt::PlainText);
        QVERIFY2(LastModalText().contains("\"GameAll\"") && LastModalText().contains(folder) &&
                     LastModalText().contains("folder"),
                 qPrintable(LastModalText()));
    }

    // The top band drags the dialog: a press there never reaches the
    // controls that lie in it.
    void dragBandCoversTheTop() {
        TForm5a* form5a = fixture_->Windows().Form5a;
        QVERIFY(BorderlessWindow::InDragBand(form5a, QPoint(299, 24)));
        QVERIFY(!BorderlessWindow::InDragBand(form5a, QPoint(10, 25)));
        TForm4* form4 = fixture_->Windows().Form4;
        QVERIFY(BorderlessWindow::InDragBand(form4, QPoint(380, 0)));
    }
};

QTEST_MAIN(DialogBasicsTest)
#include "tst_DialogBasics.moc"
