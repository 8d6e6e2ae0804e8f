// Dragging every window by its top band under a real window manager with
// real X input: quick drags (the pointer jumps right after the press) and
// slow ones; every drag must move the window by the pointer's distance.
#include "XInput.h"

#include "dialogs/TForm2.h"
#include "dialogs/TForm3a.h"
#include "dialogs/TForm3b.h"
#include "dialogs/TForm4.h"
#include "dialogs/TForm5a.h"
#include "app/QuinarelleApp.h"
#include "mainwindow/TForm1.h"
#include "persistence/SettingsStore.h"

#include <QApplication>
#include <QMouseEvent>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

constexpr int kQuickDrags = 12;
constexpr int kSlowDrags = 4;

// Within one window's count, each drag in `tried` adds either one to `moved` or one line to
// `misses`; total_ gathers only the two numbers.
struct Figures {
    int tried = 0;
    int moved = 0;
    QStringList misses;
};

// Counts the mouse events that reach a window's widgets, for the report of
// a drag that went astray.
class MouseCounter : public QObject {
public:
    // The filter sits on the application because a press goes to whichever child widget lies under
    // the pointer, not always to the window itself.
    explicit MouseCounter(QWidget* window) : window_(window) { qApp->installEventFilter(this); }
    ~MouseCounter() override { qApp->removeEventFilter(this); }
    QString Seen() const {
        return QStringLiteral("%1 presses, %2 moves with the button, %3 releases").arg(presses).arg(moves).arg(releases);
    }
    int presses = 0, moves = 0, releases = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // QWindow objects fail this cast, so only deliveries to widgets count. An event that a
        // child ignores is passed on to its parent and counted there again.
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || widget->window() != window_)
            return false;
        // A move counts only with a button held, which leaves out the pointer's way to the
        // starting point.
        if (event->type() == QEvent::MouseButtonPress)
            ++presses;
        else if (event->type() == QEvent::MouseMove && static_cast<QMouseEvent*>(event)->buttons())
            ++moves;
        else if (event->type() == QEvent::MouseButtonRelease)
            ++releases;
        // Counting must not swallow the event: returning true would stop the very drag under test.
        return false;
    }

private:
    QWidget* window_;
};

// Waits until the window has stood still at one place for a while.
QPoint SettledPosition(QWidget* window) {
    QPoint last = window->pos();
    // Needs six polls in a row, 25 ms apart, at the same place (150 ms); any change starts the
    // count anew. After 3000 ms the last place seen is returned even if the window still moves.
    // The waits run the event loop, through which pos() learns of a move made by the window
    // manager.
    for (int still = 0, waited = 0; still < 150 && waited < 3000; waited += 25) {
        QTest::qWait(25);
        if (window->pos() == last) {
            still += 25;
        } else {
            still = 0;
            last = window->pos();
        }
    }
    return last;
}

} // namespace

// One application serves all rows: initTestCase builds it, each row drags one window 12 times
// quickly and 4 times slowly, which makes 96 drags over six rows, and cleanupTestCase reports the
// sum.
class tst_WindowDrag : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void dragEveryWindow_data();
    void dragEveryWindow();

private:
    QWidget* Window(const QString& name) const;
    void Drag(QWidget* window, bool quick, int index, Figures& figures);

    // Declared before app_, so the folder with the settings file outlives the application.
    QTemporaryDir dir_;
    std::unique_ptr<QuinarelleApp> app_;
    Figures total_;
};

void tst_WindowDrag::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    QApplication::setQuitOnLastWindowClosed(false);
    app_ = std::make_unique<QuinarelleApp>(
        std::make_unique<SettingsStore>(dir_.filePath(QStringLiteral("settings.ini"))));
    app_->Form1()->show();
    QVERIFY(QTest::qWaitForWindowExposed(app_->Form1()));
    app_->CreateDialogs();
}

void tst_WindowDrag::cleanupTestCase() {
    qInfo("all windows: %d drags tried, %d moved the window by the pointer's distance", total_.tried,
          total_.moved);
    app_.reset();
}

QWidget* tst_WindowDrag::Window(const QString& name) const {
    const Forms& forms = app_->Windows();
    if (name == QLatin1String("TForm1"))
        return forms.Form1;
    if (name == QLatin1String("TForm2"))
        return forms.Form2;
    if (name == QLatin1String("TForm3a"))
        return forms.Form3a;
    if (name == QLatin1String("TForm3b"))
        return forms.Form3b;
    if (name == QLatin1String("TForm4"))
        return forms.Form4;
    // TForm5a has no test of its own: any name not matched above gets this window too.
    return forms.Form5a;
}

void tst_WindowDrag::Drag(QWidget* window, bool quick, int index, Figures& figures) {
    // Towards the middle of the screen, so the window stays on it even
    // when a drag went astray.
    const QRect screen = window->screen()->geometry();
    // Recentres a window whose middle is less than about 100 pixels from the screen's edge.
    // `before` is read only once it has settled, so this move does not count as part of the drag.
    if (!screen.adjusted(100, 100, -100, -100).contains(window->geometry().center()))
        window->move(screen.center() - window->rect().center());
    const QPoint before = SettledPosition(window);
    const QPoint towards = screen.center() - window->geometry().center();
    // The lengths vary with the index: 40, 47 or 54 across and 23, 28, 33 or 38 down, so the 12
    // quick drags use each pairing once. Index 5 gives 54 by 28. The sign points each axis to the
    // screen's middle; an axis already there goes right or down.
    const QPoint distance((towards.x() < 0 ? -1 : 1) * (40 + 7 * (index % 3)),
                          (towards.y() < 0 ? -1 : 1) * (23 + 5 * (index % 4)));
    // From the window's place as the window system last reported it (a
    // frameless window's frame is the window): mapToGlobal asks the X
    // server, which may answer for the manager's frame being set up.
    const QPoint from = window->geometry().topLeft() + QPoint(30, 12);
    MouseCounter seen(window);
    const bool sent = quick ? XInput::QuickDrag(from, distance) : XInput::SlowDrag(from, distance, 8, 400);
    QVERIFY2(sent, qPrintable(QStringLiteral("xdotool failed from %1,%2").arg(from.x()).arg(from.y())));
    const QPoint after = SettledPosition(window);
    QString under;
    // Without a press the input never reached the window's widgets, so the report adds where Qt
    // and the X server each place the window.
    if (seen.presses == 0) {
        XInput::Run({QStringLiteral("mousemove"), QString::number(from.x()), QString::number(from.y()),
                     QStringLiteral("getmouselocation"), QStringLiteral("--shell")},
                    &under);
        QString geometry;
        XInput::Run({QStringLiteral("getwindowgeometry"), QString::number(window->winId())}, &geometry);
        under = QStringLiteral(" (pressed at %1,%2; the game has the window at %3,%4; X: %5)")
                    .arg(from.x())
                    .arg(from.y())
                    .arg(window->x())
                    .arg(window->y())
                    .arg(geometry.simplified());
    }
    ++figures.tried;
    // The match must be exact to the pixel on both axes. The window's properties are printed for
    // its first miss only, which works because `misses` is filled further down, after this test.
    if (after - before == distance)
        ++figures.moved;
    else if (figures.misses.isEmpty()) {
        QProcess xprop;
        xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window->winId()),
                                              QStringLiteral("_NET_WM_ALLOWED_ACTIONS"), QStringLiteral("_NET_WM_STATE"),
                                              QStringLiteral("_MOTIF_WM_HINTS"), QStringLiteral("WM_NORMAL_HINTS")});
        xprop.waitForFinished();
        qInfo("%s", xprop.readAllStandardOutput().constData());
    }
    if (after - before != distance)
        figures.misses << QStringLiteral("%1 drag %2: moved by (%3, %4), pointer by (%5, %6); the game saw %7")
                              .arg(quick ? QStringLiteral("quick") : QStringLiteral("slow"))
                              .arg(index)
                              .arg(after.x() - before.x())
                              .arg(after.y() - before.y())
                              .arg(distance.x())
                              .arg(distance.y())
                              .arg(seen.Seen() + under);
}

void tst_WindowDrag::dragEveryWindow_data() {
    QTest::addColumn<QString>("name");
    for (const char* name : {"TForm1", "TForm2", "TForm3a", "TForm3b", "TForm4", "TForm5a"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void tst_WindowDrag::dragEveryWindow() {
    QFETCH(QString, name);
    QWidget* window = Window(name);
    if (window != app_->Form1()) {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }
    window->activateWindow();
    QString geometry;
    XInput::Run({QStringLiteral("getwindowgeometry"), QString::number(window->winId())}, &geometry);
    qInfo("%s at %d,%d; X: %s", qPrintable(name), window->x(), window->y(), qPrintable(geometry.simplified()));
    Figures figures;
    for (int i = 0; i < kQuickDrags; ++i)
        Drag(window, true, i, figures);
    // The index starts again at 0, so the slow drags have the same lengths as the first four quick
    // ones.
    for (int i = 0; i < kSlowDrags; ++i)
        Drag(window, false, i, figures);
    if (window != app_->Form1())
        window->hide();
    // Added before the check below, which leaves the function on a miss; otherwise the final
    // totals would lack this window's drags.
    total_.tried += figures.tried;
    total_.moved += figures.moved;
    qInfo("%s: %d drags tried (%d quick, %d slow), %d moved the window by the pointer's distance",
          qPrintable(name), figures.tried, kQuickDrags, kSlowDrags, figures.moved);
    QVERIFY2(figures.misses.isEmpty(), qPrintable(figures.misses.join(QStringLiteral("; "))));
}

QTEST_MAIN(tst_WindowDrag)
#include "tst_WindowDrag.moc"
