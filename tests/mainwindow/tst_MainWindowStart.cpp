// The main window at start-up: its controls, the first game, activation
// only once, the clock, the skins, hover buttons and the drag band.

#include "UiFixture.h"

#include "DialogDriver.h"
#include "dialogs/TForm2.h"
#include "dialogs/TForm3a.h"
#include "dialogs/TForm3b.h"
#include "dialogs/TForm4.h"
#include "dialogs/TForm5a.h"
#include "mainwindow/StoneSprite.h"
#include "persistence/SettingsStore.h"
#include "widgets/BorderlessWindow.h"
#include "widgets/PictureControl.h"
#include "widgets/PicturePrefetch.h"
#include "pictures/GameFont.h"
#include "pictures/PictureStore.h"

#include <QApplication>
#include <QSet>
#include <QFileInfo>
#include <QFile>
#include <QDir>
#include <QDialog>
#include <QPointer>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

using namespace quinarelle;

namespace {

// Sends a move with no button held straight to the given widget, in that widget's own coordinates,
// without the real cursor or the window system taking part. sendEvent returns after delivery, so a
// caller can check the highlight on its next line. The default point (5, 5) lies inside a 140x25
// menu button as well as a 23x22 title button.
void MoveOver(QWidget* widget, QPoint position = {5, 5}) {
    QMouseEvent move(QEvent::MouseMove, position, widget->mapToGlobal(position), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// Names come out in group order. Comparing the result with a one-name list therefore proves that
// this button is lit and also that no other one is; an empty list means nothing is lit.
QStringList Highlighted(const HoverGroup& group) {
    QStringList lit;
    for (HoverButton* button : group.Buttons())
        if (button->IsHighlighted())
            lit << button->objectName();
    return lit;
}

// Compares by pixels through QImage, because QPixmap has no equality operator.
bool SamePicture(const QPixmap& shown, const QString& resource) {
    const QPixmap expected = LoadPicture(resource);
    // Two null images compare equal, so without the null check a picture that failed to load would
    // match a control that shows nothing.
    return !expected.isNull() && shown.toImage() == expected.toImage();
}

// Installed after the application's own filter, so it sees events first:
// notes whether the dialogs existed when the first event of a type came.
class FirstEventWatch : public QObject {
public:
    // Keeps a reference to the app, so a watch must go out of scope before the app does. The tests
    // create it after the app and before the step they want to observe.
    FirstEventWatch(const QuinarelleApp& app, QEvent::Type type) : app_(app), type_(type) {
        qApp->installEventFilter(this);
    }
    ~FirstEventWatch() override { qApp->removeEventFilter(this); }
    bool Seen() const { return seen_; }
    bool DialogsExisted() const { return dialogsExisted_; }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // The first matching event sent to any object in the application settles the answer. Later
        // ones are ignored, since by then the dialogs may exist and would overwrite the result.
        if (!seen_ && event->type() == type_) {
            seen_ = true;
            dialogsExisted_ = app_.DialogsCreated();
        }
        // Returning false passes the event on to its receiver, so watching does not change the
        // start-up being watched.
        return false;
    }

private:
    const QuinarelleApp& app_;
    QEvent::Type type_;
    bool seen_ = false;
    // Means something only once seen_ is true: it is also false when no event came. The tests
    // therefore check Seen() before they rely on this being false.
    bool dialogsExisted_ = false;
};

} // namespace

class MainWindowStartTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { InitUiTests(); }
    // Qt Test calls init and cleanup around each data row, not just around each function, so every
    // row of a table gets a new fixture and nothing set in a session is carried to the next row.
    void init() { fixture_ = std::make_unique<UiFixture>(); }
    void cleanup() {
        // Has to come before the reset, as the check is made on the fixture itself.
        fixture_->ExpectCleanFinish();
        fixture_.reset();
    }

    void controls_data();
    void controls();
    void windowBeforeAndAfterFirstShow();
    void firstFramePicturesKnownBeforeShow();
    void clickDuringStartup_data();
    void clickDuringStartup();
    void computerOpensWhenItMovesFirst();
    void activationRunsOnlyOnce();
    void clockTicks_data();
    void clockTicks();
    void skinPictures_data();
    void skinPictures();
    void hoverHighlightsOneButton();
    void dragBandEndsAtMinimizeColumn();

private:
    std::unique_ptr<UiFixture> fixture_;
};

void MainWindowStartTest::controls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<bool>("shown");

    QTest::newRow("WndImage") << "WndImage" << QRect(0, 0, 750, 599) << true;
    QTest::newRow("TimeLabel") << "TimeLabel" << QRect(95, 124, 45, 13) << true;
    QTest::newRow("MoveLabel") << "MoveLabel" << QRect(95, 196, 45, 13) << true;
    QTest::newRow("CountLabel") << "CountLabel" << QRect(95, 272, 45, 13) << true;
    // The B picture of a button is its highlighted look and starts hidden; A is the normal look
    // and starts shown. Both share one rectangle, and B is listed first because it lies
    // underneath.
    for (int i = 1; i <= 6; ++i) {
        // The buttons stand 32 pixels apart and are 25 high, which leaves gaps of 7. Button1 is at
        // y = 328 and Button6 at 328 + 32 * 5 = 488.
        const QRect place(52, 328 + 32 * (i - 1), 140, 25);
        const QString b = QStringLiteral("Button%1B").arg(i);
        const QString a = QStringLiteral("Button%1A").arg(i);
        QTest::newRow(qPrintable(b)) << b << place << false;
        QTest::newRow(qPrintable(a)) << a << place << true;
    }
    QTest::newRow("CellA") << "CellA" << QRect(548, 40, 24, 24) << false;
    QTest::newRow("CellB") << "CellB" << QRect(576, 40, 24, 24) << false;
    // The highlighted look of the two title buttons sits one pixel higher than the normal one, 39
    // against 40, unlike the menu buttons, whose two pictures coincide.
    QTest::newRow("MinimizeButtonB") << "MinimizeButtonB" << QRect(636, 39, 23, 22) << false;
    QTest::newRow("MinimizeButtonA") << "MinimizeButtonA" << QRect(636, 40, 23, 22) << true;
    QTest::newRow("CloseButtonB") << "CloseButtonB" << QRect(660, 39, 23, 22) << false;
    QTest::newRow("CloseButtonA") << "CloseButtonA" << QRect(660, 40, 23, 22) << true;
    QTest::newRow("Field") << "Field" << QRect(219, 77, 480, 480) << true;
}

// Every control in its place, look and drawing order: each one lies above
// the one listed before it.
void MainWindowStartTest::controls() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(bool, shown);

    fixture_->Start();
    TForm1* form = fixture_->Form();
    // The dialogs are children of the form too, so a recursive search could find a control of the
    // same name inside one of them. For a direct child, geometry() is also in the window's
    // coordinates.
    auto* control = form->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
    QVERIFY(control);
    QCOMPARE(control->geometry(), geometry);
    // isVisible() is true only when the parents are visible as well, so the window has to be
    // started before this check.
    QCOMPARE(control->isVisible(), shown);

    // Built once, on the first row, and reused by the others. It runs from the lowest control to
    // the topmost.
    static const QStringList order = [] {
        QStringList names{"WndImage", "TimeLabel", "MoveLabel", "CountLabel"};
        for (int i = 1; i <= 6; ++i)
            names << QStringLiteral("Button%1B").arg(i) << QStringLiteral("Button%1A").arg(i);
        names << "CellA" << "CellB" << "MinimizeButtonB" << "MinimizeButtonA" << "CloseButtonB"
              << "CloseButtonA" << "Field";
        return names;
    }();
    // WndImage is at position 0 and has nothing beneath it, so it skips the stacking check. A name
    // that is not in the list gives -1 and skips it too, so a new control needs an entry here as
    // well as a data row.
    const int position = order.indexOf(name);
    if (position > 0) {
        auto* below = form->findChild<QWidget*>(order[position - 1], Qt::FindDirectChildrenOnly);
        // Qt draws sibling widgets in the order of the parent's child list, later ones on top.
        // Checking each neighbouring pair is enough to fix the order of the whole list.
        QVERIFY(form->children().indexOf(below) < form->children().indexOf(control));
    }
    if (auto* label = qobject_cast<QLabel*>(control)) {
        QCOMPARE(label->alignment(), Qt::AlignCenter);
        QCOMPARE(label->font().family(), QString::fromLatin1(GameFont::kFamily));
        // pixelSize() is -1 for a font sized in points, so this also proves that the size was set
        // in pixels and does not depend on the screen's DPI.
        QCOMPARE(label->font().pixelSize(), 13);
        QVERIFY(label->font().bold());
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::white));
        // With no background fill of their own, the labels let the window picture beneath them
        // show through.
        QVERIFY(!label->autoFillBackground());
    } else {
        QVERIFY(qobject_cast<PictureControl*>(control));
    }
}

void MainWindowStartTest::firstFramePicturesKnownBeforeShow() {
    // What main sends to decoding before the show: the pieces of the
    // background, largest first, and of the stored board, the buttons; no
    // highlighted look, no stone.
    QFile file(fixture_->SettingsPath());
    // Opening a QFile for writing does not create missing directories. mkpath also succeeds when
    // the directory is already there.
    QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[General]\nNField=3\nNPair=2\n");
    // Closing flushes the text to disk before the store below reads it.
    file.close();
    // The app is built here and not through the fixture, which lends just its settings path; that
    // way the list can be read before anything is shown.
    QuinarelleApp app(std::make_unique<SettingsStore>(fixture_->SettingsPath()));
    const QStringList names = ShownPictures(app.Form1());
    QCOMPARE(names.mid(0, 4),
             (QStringList{"F1BackgroundLeft", "F1BackgroundTop", "F1BackgroundBottom", "F1BackgroundRight"}));
    // These four names were compared just above, so taking them over adds no assumption; the sets
    // below then test the remaining ten.
    QStringList expected{names.mid(0, 4)};
    expected << "F1Field3Margin" << "F1Field3Play" << "F1MinimizeA" << "F1CloseA";
    for (int i = 1; i <= 6; ++i)
        expected << QStringLiteral("F1Button%1A").arg(i);
    // Order matters for the background pieces alone, so the rest is compared as sets. The stored
    // pair 2 must leave no trace: a stone picture in the list would make the sets differ.
    QCOMPARE(QSet<QString>(names.begin(), names.end()), QSet<QString>(expected.begin(), expected.end()));
}

void MainWindowStartTest::windowBeforeAndAfterFirstShow() {
    auto store = std::make_unique<SettingsStore>(fixture_->SettingsPath());
    // Created but not shown: no game yet, the labels are empty, and the
    // dialogs wait for the first frame.
    {
        // This app lives in a block of its own, so it is gone before the fixture creates another
        // one on the same settings path.
        QuinarelleApp app(std::move(store));
        TForm1* form = app.Form1();
        QVERIFY(!app.DialogsCreated());
        QVERIFY(!app.Windows().Form2 && !app.Windows().Form5a);
        QCOMPARE(form->TimeLabel->text(), QString());
        QCOMPARE(form->MoveLabel->text(), QString());
        QCOMPARE(form->CountLabel->text(), QString());
        QVERIFY(form->Sprites().empty());
        // The clock runs already, but no event loop has run since the app was made, so no tick can
        // have filled the labels checked above.
        QVERIFY(form->Timer1->isActive());
        QCOMPARE(form->Timer1->interval(), 1000);
    }

    // The window draws first; the dialogs come after its first frame.
    fixture_->Create();
    {
        // The watch goes between Create, which provides the app it refers to, and Start, which
        // causes the first paint. The block takes the filter off again right after the two checks.
        FirstEventWatch firstPaint(fixture_->App(), QEvent::Paint);
        fixture_->Start();
        // Without this the next check would also pass if nothing had been painted.
        QVERIFY(firstPaint.Seen());
        QVERIFY(!firstPaint.DialogsExisted());
    }
    TForm1* form = fixture_->Form();
    const Forms& windows = fixture_->App().Windows();
    QCOMPARE(windows.Form1, form);
    QVERIFY(windows.Form2 && windows.Form3a && windows.Form3b && windows.Form4 && windows.Form5a);
    // The dialogs go with the main window and are created after it, in order.
    const QList<QWidget*> dialogs{windows.Form2, windows.Form3a, windows.Form3b, windows.Form4,
                                  windows.Form5a};
    // Starting at -1 makes the comparison strict from the first dialog on: one that is not among
    // the form's children has index -1 and fails.
    int previous = -1;
    for (QWidget* dialog : dialogs) {
        QCOMPARE(dialog->parentWidget(), form);
        QVERIFY(!dialog->isVisible());
        const int index = form->children().indexOf(dialog);
        QVERIFY(index > previous);
        previous = index;
    }

    QCOMPARE(form->size(), QSize(750, 599));
    // Equal minimum and maximum sizes keep the window from being resized.
    QCOMPARE(form->minimumSize(), form->maximumSize());
    QVERIFY(form->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(form->windowTitle(), QStringLiteral("Quinarelle"));
    QCOMPARE(form->palette().color(QPalette::Window), QColor(Qt::white));
    // Rounded corners: the corner pixels lie outside the window's shape.
    const QRegion shape = form->mask();
    // The window is 750 by 599, so its last column is 749 and its last row 598.
    for (QPoint corner : {QPoint(0, 0), QPoint(749, 0), QPoint(0, 598), QPoint(749, 598)})
        QVERIFY2(!shape.contains(corner), qPrintable(QStringLiteral("%1,%2").arg(corner.x()).arg(corner.y())));
    // These points show that just the corners are cut: two lie one pixel from an edge, one near
    // the middle, and (24, 24) limits how far the rounding reaches. They also fail if no mask was
    // set, since an empty region contains nothing.
    for (QPoint inside : {QPoint(375, 1), QPoint(1, 300), QPoint(375, 300), QPoint(24, 24)})
        QVERIFY(shape.contains(inside));

    // The first game is set up: the human moves first on a fresh store.
    QCOMPARE(form->TimeLabel->text(), QStringLiteral("00:00"));
    QCOMPARE(form->MoveLabel->text(), QStringLiteral("0"));
    QCOMPARE(form->CountLabel->text(), QStringLiteral("0:0"));
    QCOMPARE(fixture_->Session().Board, Board{});
    QVERIFY(form->Sprites().empty());
    QVERIFY(!fixture_->Session().GameOver);
    QVERIFY(SamePicture(form->Field->picture(), "F1Field1"));
    QVERIFY(SamePicture(form->CellA->picture(), "F1Field1Fig1A"));
    QVERIFY(SamePicture(form->CellB->picture(), "F1Field1Fig1B"));
    QVERIFY(SamePicture(form->WndImage->picture(), "F1Background"));
}

void MainWindowStartTest::clickDuringStartup_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("dialogClass");
    QTest::newRow("Options") << "Button2" << "TForm2";
    QTest::newRow("High Scores") << "Button3" << "TForm3b";
    QTest::newRow("About") << "Button5" << "TForm4";
}

void MainWindowStartTest::clickDuringStartup() {
    QFETCH(QString, button);
    QFETCH(QString, dialogClass);
    // Create without Start, because Start would draw the first frame and create the dialogs before
    // the press.
    fixture_->Create();
    TForm1* form = fixture_->Form();
    QuinarelleApp& app = fixture_->App();

    FirstEventWatch press(app, QEvent::MouseButtonPress);
    // Becomes null if the dialog is destroyed, so the checks after the click fail cleanly and do
    // not read a dead object.
    QPointer<QWidget> opened;
    // Has to be registered before the click: the dialog runs its own event loop inside the click
    // handler, and mouseClick returns only after the callback has closed it.
    WhenModalOpens([&opened](QWidget* modal) {
        opened = modal;
        modal->close();
    });
    // The press comes straight after the show, before the event loop has
    // drawn the first frame.
    form->show();
    auto* picture = form->findChild<QWidget*>(button + QLatin1Char('A'));
    QVERIFY(picture);
    // The click goes to the native window, which exists only after show(), so the point must be in
    // form coordinates. For Button2 the centre (69, 12) of the picture, placed at (52, 360),
    // becomes (121, 372).
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {},
                      picture->mapTo(form, picture->rect().center()));

    QVERIFY(press.Seen());
    // The dialogs were absent when the press arrived, so the one that opened was created while the
    // click was handled.
    QVERIFY(!press.DialogsExisted());
    QVERIFY(opened);
    QCOMPARE(opened->metaObject()->className(), dialogClass);
    const Forms& windows = app.Windows();
    const QList<QWidget*> dialogs{windows.Form2, windows.Form3a, windows.Form3b, windows.Form4,
                                  windows.Form5a};
    // The dialog that opened belongs to the app's own set and is not an extra one made for the
    // click.
    QVERIFY(dialogs.contains(opened.data()));
    // The first frame, drawn meanwhile, creates no second set.
    QVERIFY(QTest::qWaitForWindowExposed(form));
    // Runs the event loop a little longer, so that work queued by the first frame is done before
    // the dialogs are counted.
    QTest::qWait(50);
    // A second set would double the count from five to ten.
    QCOMPARE(form->findChildren<QDialog*>(Qt::FindDirectChildrenOnly).size(), dialogs.size());
}

void MainWindowStartTest::computerOpensWhenItMovesFirst() {
    // HumanFirst is changed through the callback because it must be in place before the first game
    // is set up; setting it after Start would be too late for the opening move.
    fixture_->Start([](GameSession& session) { session.HumanFirst = false; });
    TForm1* form = fixture_->Form();
    GameSession& session = fixture_->Session();

    Board expected;
    // All other cells stay empty in the expected board, so the comparison also rules out a second
    // stone.
    expected(10, 10) = csComputer;
    QCOMPARE(session.Board, expected);
    // The computer's opening stone does not count as a move, in the session or on the label.
    QCOMPARE(int(session.MoveCount), 0);
    QCOMPARE(form->MoveLabel->text(), QStringLiteral("0"));
    const auto sprites = form->Sprites();
    QCOMPARE(sprites.size(), std::size_t(1));
    // Cells are 24 pixels wide and counted from 0, so cell 10 starts 10 * 24 = 240 pixels into the
    // board, whose corner is at (219, 77).
    QCOMPARE(sprites[0]->pos(), QPoint(219 + 240, 77 + 240));
    QVERIFY(sprites[0]->isVisible());
    QCOMPARE(sprites[0]->picture().toImage(), form->CellB->picture().toImage());
}

// Minimizing, restoring, re-activation and a hidden/shown window must never
// start the game again.
void MainWindowStartTest::activationRunsOnlyOnce() {
    fixture_->Start();
    TForm1* form = fixture_->Form();
    GameSession& session = fixture_->Session();
    fixture_->PressCell(4, 6);
    QCOMPARE(int(session.MoveCount), 1);
    // A recognisable clock value: a restarted game would set it back to zero.
    session.TimeSec = 17;
    const Board before = session.Board;
    const std::size_t sprites = form->Sprites().size();

    QTest::mouseClick(form->MinimizeButton->A(), Qt::LeftButton);
    QVERIFY(form->isMinimized());
    form->showNormal();
    QVERIFY(!form->isMinimized());
    // Sent by hand, so the test does not depend on the platform activating the window again.
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(form, &activate);
    // Hiding and showing gives the form a second show event; the wait afterwards lets anything
    // queued by it run before the checks.
    form->hide();
    form->show();
    QTest::qWait(20);

    QCOMPARE(session.Board, before);
    QCOMPARE(form->Sprites().size(), sprites);
    QCOMPARE(int(session.MoveCount), 1);
    QCOMPARE(form->MoveLabel->text(), QStringLiteral("1"));
    // Not an exact comparison, because the timer keeps running and may add a second during the
    // steps above.
    QVERIFY(session.TimeSec >= 17);
    QVERIFY(form->Timer1->isActive());
}

void MainWindowStartTest::clockTicks_data() {
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("shown");

    // Minutes and seconds are the values before the tick, the text is what one tick makes of them.
    // The last row shows that minutes grow to three digits and are neither capped nor wrapped.
    QTest::newRow("first second") << 0 << 0 << "00:01";
    QTest::newRow("60th tick") << 0 << 59 << "01:00";
    QTest::newRow("ten minutes") << 9 << 59 << "10:00";
    QTest::newRow("hundred minutes") << 99 << 59 << "100:00";
}

void MainWindowStartTest::clockTicks() {
    QFETCH(int, minutes);
    QFETCH(int, seconds);
    QFETCH(QString, shown);

    fixture_->Start();
    GameSession& session = fixture_->Session();
    session.TimeMin = static_cast<std::uint16_t>(minutes);
    session.TimeSec = static_cast<std::uint16_t>(seconds);
    // Calls the tick directly, so no row waits for a real second. From 0:59 the seconds reach 60,
    // go back to 0 and carry into the minutes, giving 01:00.
    fixture_->Form()->TimeInfo();
    QCOMPARE(fixture_->Form()->TimeLabel->text(), shown);
}

void MainWindowStartTest::skinPictures_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("pair");
    QTest::addColumn<QString>("board");
    QTest::addColumn<QString>("stones");

    // The stones column holds the common start of two names; the test adds A for the first stone
    // and B for the second.
    QTest::newRow("board 2, pair 3") << 2 << 3 << "F1Field2" << "F1Field2Fig3";
    QTest::newRow("board 3, pair 1") << 3 << 1 << "F1Field3" << "F1Field3Fig1";
    QTest::newRow("board 1, pair 2") << 1 << 2 << "F1Field1" << "F1Field1Fig2";
    // Board and pair fall back to 1 independently of each other: here pair 2 is kept while board 0
    // becomes 1, and in the last row board 2 is kept while pair 9 becomes 1.
    QTest::newRow("board 0 falls back") << 0 << 2 << "F1Field1" << "F1Field1Fig2";
    QTest::newRow("both out of range") << 4 << -1 << "F1Field1" << "F1Field1Fig1";
    QTest::newRow("pair 9 falls back") << 2 << 9 << "F1Field2" << "F1Field2Fig1";
}

void MainWindowStartTest::skinPictures() {
    QFETCH(int, field);
    QFETCH(int, pair);
    QFETCH(QString, board);
    QFETCH(QString, stones);

    fixture_->Start();
    TForm1* form = fixture_->Form();
    GameSession& session = fixture_->Session();
    session.NField = field;
    session.NPair = pair;
    // Reads the skin from the session, so both numbers have to be set before the call.
    form->SelectSkin();

    QVERIFY(SamePicture(form->Field->picture(), board));
    QVERIFY(SamePicture(form->CellA->picture(), stones + 'A'));
    QVERIFY(SamePicture(form->CellB->picture(), stones + 'B'));
    // The sizes must be the same in every skin, since the positions of the board and its 24-pixel
    // cells do not change with it.
    QCOMPARE(form->Field->picture().size(), QSize(480, 480));
    QCOMPARE(form->CellA->picture().size(), QSize(24, 24));
    QCOMPARE(form->CellB->picture().size(), QSize(24, 24));
    // The fallback is for the pictures only; the settings keep their values.
    QCOMPARE(session.NField, field);
    QCOMPARE(session.NPair, pair);
}

void MainWindowStartTest::hoverHighlightsOneButton() {
    fixture_->Start();
    TForm1* form = fixture_->Form();
    const HoverGroup& group = form->HoverButtons();

    QStringList order;
    for (HoverButton* button : group.Buttons())
        order << button->objectName();
    QCOMPARE(order, (QStringList{"MinimizeButton", "CloseButton", "Button1", "Button2", "Button3",
                                 "Button4", "Button5", "Button6"}));
    QCOMPARE(Highlighted(group), QStringList());

    MoveOver(form->Button3->A());
    QCOMPARE(Highlighted(group), QStringList{"Button3"});
    // Lighting a button swaps its two pictures, so from now on moves over it arrive at B, which
    // the next step imitates.
    QVERIFY(form->Button3->B()->isVisible());
    QVERIFY(!form->Button3->A()->isVisible());

    // Moves over the lit picture keep it lit.
    MoveOver(form->Button3->B());
    QCOMPARE(Highlighted(group), QStringList{"Button3"});

    // Straight onto the neighbour: it lights up, the old one goes out.
    MoveOver(form->Button4->A());
    // No leave event is sent in this test, so the move over Button4 alone must put Button3 out.
    QCOMPARE(Highlighted(group), QStringList{"Button4"});
    QVERIFY(form->Button3->A()->isVisible());

    // The board, a stone and the labels have no hover handling.
    fixture_->PressCell(5, 5);
    MoveOver(form->Field);
    MoveOver(form->SpritesAt(5, 5).front());
    MoveOver(form->TimeLabel);
    // Button4 stays lit because these widgets neither light anything nor reset the group; that is
    // left to the background.
    QCOMPARE(Highlighted(group), QStringList{"Button4"});

    MoveOver(form->CloseButton->A());
    QCOMPARE(Highlighted(group), QStringList{"CloseButton"});
    QCOMPARE(form->CloseButton->B()->pos(), QPoint(660, 39));

    // The background resets every button.
    MoveOver(form->WndImage, QPoint(400, 30));
    // The point (400, 30) is bare background, left of the title buttons, which start at x = 636.
    QCOMPARE(Highlighted(group), QStringList());
    for (HoverButton* button : group.Buttons()) {
        QVERIFY(button->A()->isVisible());
        QVERIFY(button->B()->isHidden());
    }
}

void MainWindowStartTest::dragBandEndsAtMinimizeColumn() {
    fixture_->Start();
    TForm1* form = fixture_->Form();
    QVERIFY(BorderlessWindow::InDragBand(form, QPoint(0, 0)));
    // The last point inside the band: it covers x up to 635 and y up to 24. The points below step
    // just past each limit, to x = 636, where the minimize button begins, and to y = 25.
    QVERIFY(BorderlessWindow::InDragBand(form, QPoint(635, 24)));
    QVERIFY(!BorderlessWindow::InDragBand(form, QPoint(636, 10)));
    QVERIFY(!BorderlessWindow::InDragBand(form, QPoint(700, 0)));
    QVERIFY(!BorderlessWindow::InDragBand(form, QPoint(100, 25)));
}

// Supplies a main() with the QApplication that widgets need. The moc include has to follow the
// class, because the class is declared in this source file and not in a header.
QTEST_MAIN(MainWindowStartTest)
#include "tst_MainWindowStart.moc"
