// The game itself on Qt's Wayland platform, under a private headless sway:
// what a player sees and does there, seen through the compositor (its
// screen grabs and its list of windows) and done with real pointer input
// through the compositor's seat. Each step builds on the game state the
// previous one left; the window is put in a known place before each drag.
//
// Every wait is for something the compositor shows (a window listed, moved,
// drawn); the time limits only bound a failure, and are generous because a
// loaded two-core machine with the sanitizer build is slow.

#include "SwaySession.h"
#include "widgets/RoundedShape.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QtMath>

#include <functional>
#include <memory>
#include <optional>

namespace {

constexpr QSize kMainSize(750, 599);
// Where each drag starts the main window: room on every side for the drags.
constexpr QPoint kDragStart(400, 300);
// How long something that must happen may take before it counts as failed.
constexpr int kPatienceMs = 20000;
// Presses on a title band before a move the compositor never takes fails.
constexpr int kMoveAttempts = 3;
constexpr QPoint kFieldTopLeft(219, 77);
constexpr int kCellSize = 24;
constexpr int kCells = 20;

// The middle of the main window's command button `n` (1 to 6).
QPoint CommandButton(int n) {
    return QPoint(52 + 70, 328 + 32 * (n - 1) + 12);
}

// The middle of a 140 x 25 dialog button whose top-left is `topLeft`.
QPoint DialogButton(QPoint topLeft) {
    return topLeft + QPoint(70, 12);
}

// Polls `condition` until it holds or `timeoutMs` has passed.
bool WaitUntil(const std::function<bool()>& condition, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(100);
    }
    return true;
}

// The cells (column, row) of the board whose pixels differ between two grabs
// of the field.
QSet<QPoint> ChangedCells(const QImage& before, const QImage& after) {
    QSet<QPoint> changed;
    for (int row = 0; row < kCells; ++row)
        for (int column = 0; column < kCells; ++column)
            for (int y = row * kCellSize; y < (row + 1) * kCellSize && !changed.contains({column, row}); ++y)
                for (int x = column * kCellSize; x < (column + 1) * kCellSize; ++x)
                    if (before.pixel(x, y) != after.pixel(x, y)) {
                        changed.insert({column, row});
                        break;
                    }
    return changed;
}

// Whether `stones` hold five in an unbroken row, column or diagonal.
bool HasFive(const QSet<QPoint>& stones) {
    for (const QPoint& stone : stones)
        for (const QPoint direction : {QPoint(1, 0), QPoint(0, 1), QPoint(1, 1), QPoint(1, -1)}) {
            int run = 1;
            while (run < 5 && stones.contains(stone + direction * run))
                ++run;
            if (run == 5)
                return true;
        }
    return false;
}

int DistinctColours(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    return int(colours.size());
}

} // namespace

class tst_Wayland : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void mainWindowCornersShowTheDesktop();
    void clickOnBoardPlacesStoneAndComputerAnswers();
    void dialogOpensOverMainWindowAndCloses_data();
    void dialogOpensOverMainWindowAndCloses();
    void lostGameShowsResultDialog();
    void gameDrawsWithoutGpu();
    void titleBandDragMovesWindow_data();
    void titleBandDragMovesWindow();
    void dialogTitleBandDragMovesDialog();
    void exitAsksAndEndsGame();
    void mainWindowCornersAtScale2();

private:
    // Starts the game on the compositor and waits for its first frame.
    void StartGame();
    std::optional<QJsonObject> MainWindow() const;
    std::optional<QJsonObject> Dialog(const QString& titleWord) const;
    QRect MainRect() const;
    // What is wrong with the corners of a grab of the main window at the
    // given ratio; empty when nothing is.
    static QString CornerFault(const QImage& shot, qreal ratio);
    QRect FieldRect() const { return QRect(MainRect().topLeft() + kFieldTopLeft, QSize(480, 480)); }
    // Waits for the dialog to be listed and drawn over what `desktop`, a
    // grab of the whole output, showed before; its rect, or an empty one.
    QRect WaitForDialog(const QString& titleWord, const QImage& desktop);
    QImage GrabDesktop() const { return sway_.Grab(QRect(QPoint(0, 0), SwaySession::kOutputSize)); }
    // With the button held on a window's title band: nudges the pointer a
    // pixel to the right and back until the compositor moves the window
    // (`rectOf` tells where it is; it was at `start`). The window's place
    // then, or nothing when the compositor did not take the move.
    std::optional<QPoint> WaitForCompositorMove(const std::function<QRect()>& rectOf, QPoint start);
    // Presses the title band at `grab` (a point of the window) and waits
    // for the compositor to take the move, pressing afresh after a release
    // when it does not; where the window was when the move was taken.
    std::optional<QPoint> PressToMove(QPoint grab, const std::function<QRect()>& rectOf);
    // The main window at kDragStart, with no move of the compositor's left.
    bool PlaceMainWindow();
    // Saves a grab where QUINARELLE_WAYLAND_SHOTS names a folder.
    void Keep(const QImage& image, const QString& name) const;

    QTemporaryDir folder_{QDir::tempPath() + QStringLiteral("/quinarelle-wayland-XXXXXX")};
    SwaySession sway_;
    std::unique_ptr<QProcess> game_;
    QImage emptyBoard_;
    QSet<QPoint> humanStones_; // of the game in progress
};

void tst_Wayland::initTestCase() {
    const QString missing = SwaySession::Missing(QStringLiteral(VIRTUAL_POINTER));
    if (!missing.isEmpty())
        QSKIP(qPrintable(QStringLiteral("Wayland test not run: %1").arg(missing)));
    QVERIFY(folder_.isValid());
    const QString error = sway_.Start(folder_.path(), QStringLiteral(VIRTUAL_POINTER));
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(sway_.MovePointerAside());

    StartGame();
}

void tst_Wayland::StartGame() {
    const QString home = folder_.path() + QStringLiteral("/home");
    QVERIFY(QDir().mkpath(home));
    game_ = std::make_unique<QProcess>();
    game_->setProcessEnvironment(sway_.ClientEnvironment(home));
    game_->setProcessChannelMode(QProcess::ForwardedChannels);
    game_->start(QStringLiteral(QUINARELLE_BINARY), {});
    QVERIFY2(game_->waitForStarted(10000), qPrintable(game_->errorString()));
    QVERIFY2(WaitUntil([this] { return MainWindow().has_value(); }, 2 * kPatienceMs),
             "the main window did not appear on the compositor");
    // The first frame: the window's middle shows the artwork.
    QVERIFY2(WaitUntil(
                 [this] {
                     const QImage shot = sway_.Grab(QRect(MainRect().center(), QSize(1, 1)));
                     return !shot.isNull() && shot.pixel(0, 0) != SwaySession::kBackground;
                 },
                 kPatienceMs),
             "the main window shows nothing");
}

void tst_Wayland::cleanupTestCase() {
    if (game_ && game_->state() != QProcess::NotRunning) {
        game_->kill();
        game_->waitForFinished(5000);
    }
    sway_.Stop();
}

std::optional<QJsonObject> tst_Wayland::MainWindow() const {
    for (const QJsonObject& window : sway_.Windows(game_->processId()))
        if (RectOf(window).size() == kMainSize)
            return window;
    return std::nullopt;
}

std::optional<QJsonObject> tst_Wayland::Dialog(const QString& titleWord) const {
    for (const QJsonObject& window : sway_.Windows(game_->processId()))
        if (RectOf(window).size() != kMainSize &&
            window.value(QLatin1String("name")).toString().contains(titleWord))
            return window;
    return std::nullopt;
}

QRect tst_Wayland::MainRect() const {
    const auto window = MainWindow();
    return window ? RectOf(*window) : QRect();
}

QRect tst_Wayland::WaitForDialog(const QString& titleWord, const QImage& desktop) {
    QRect rect;
    const bool shown = WaitUntil(
        [&] {
            const auto dialog = Dialog(titleWord);
            if (!dialog)
                return false;
            rect = RectOf(*dialog);
            // Drawn: most of its pixels have changed, and it shows pictures
            // and texts, not a bare or black surface.
            const QImage shot = sway_.Grab(rect);
            const QImage under = desktop.copy(rect);
            if (shot.size() != rect.size() || under.size() != rect.size())
                return false;
            qint64 changed = 0;
            for (int y = 0; y < shot.height(); ++y)
                for (int x = 0; x < shot.width(); ++x)
                    changed += shot.pixel(x, y) != under.pixel(x, y) ? 1 : 0;
            return changed * 2 > qint64(rect.width()) * rect.height() && DistinctColours(shot) >= 8;
        },
        kPatienceMs);
    return shown ? rect : QRect();
}

std::optional<QPoint> tst_Wayland::WaitForCompositorMove(const std::function<QRect()>& rectOf, QPoint start) {
    // Once the move is taken the next nudge moves the window off `start`,
    // whichever way it goes; there and back keeps the pointer in place.
    QPoint at = start;
    int nudge = 1;
    const bool taken = WaitUntil(
        [&] {
            if (!sway_.MovePointerBy(QPoint(nudge, 0)))
                return false;
            nudge = -nudge;
            const QRect rect = rectOf();
            at = rect.topLeft();
            return !rect.isEmpty() && at != start;
        },
        kPatienceMs);
    return taken ? std::optional<QPoint>(at) : std::nullopt;
}

std::optional<QPoint> tst_Wayland::PressToMove(QPoint grab, const std::function<QRect()>& rectOf) {
    for (int attempt = 1; attempt <= kMoveAttempts; ++attempt) {
        const QRect before = rectOf();
        if (before.isEmpty() || !sway_.MovePointerTo(before.topLeft() + grab) || !sway_.Press())
            return std::nullopt;
        if (const auto taken = WaitForCompositorMove(rectOf, before.topLeft()))
            return taken;
        qInfo("press %d on the title band: the compositor did not take the move", attempt);
        if (!sway_.Release() || !sway_.EndPointerGrab())
            return std::nullopt;
    }
    return std::nullopt;
}

bool tst_Wayland::PlaceMainWindow() {
    const auto window = MainWindow();
    return sway_.EndPointerGrab() && window && sway_.PlaceWindow(*window, kDragStart, kPatienceMs);
}

void tst_Wayland::Keep(const QImage& image, const QString& name) const {
    const QString shots = qEnvironmentVariable("QUINARELLE_WAYLAND_SHOTS");
    if (!shots.isEmpty() && QDir().mkpath(shots))
        image.save(shots + QLatin1Char('/') + name + QStringLiteral(".png"));
}

void tst_Wayland::mainWindowCornersShowTheDesktop() {
    const QRect rect = MainRect();
    QCOMPARE(rect.size(), kMainSize);
    Keep(GrabDesktop(), QStringLiteral("desktop"));
    QString fault;
    QImage shot;
    WaitUntil(
        [&] {
            shot = sway_.Grab(rect);
            fault = CornerFault(shot, 1.0);
            return fault.isEmpty();
        },
        kPatienceMs);
    Keep(shot, QStringLiteral("main-window"));
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void tst_Wayland::mainWindowCornersAtScale2() {
    // A game started on an output of ratio 2 (800 x 600 layout pixels): Qt
    // draws at the ratio a window meets when it first appears.
    QVERIFY(sway_.Command(QStringLiteral("output HEADLESS-1 scale 2")));
    StartGame();
    if (QTest::currentTestFailed())
        return;
    QString fault;
    QImage shot;
    WaitUntil(
        [&] {
            shot = sway_.Grab(MainRect());
            fault = CornerFault(shot, 2.0);
            return fault.isEmpty();
        },
        kPatienceMs);
    Keep(shot, QStringLiteral("main-window-scale-2"));
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

QString tst_Wayland::CornerFault(const QImage& shot, qreal ratio) {
    // Outside the round outline the desktop's colour, inside the artwork,
    // in the four corners' squares of the corner ellipses (49 x 49), in
    // the screen's own pixels.
    const QSize size = shot.size();
    if (size != kMainSize * ratio)
        return QStringLiteral("a grab of %1 x %2 pixels").arg(size.width()).arg(size.height());
    const QRegion outline = RoundedRegion(kMainSize, 49, 49, ratio);
    const int corner = qCeil(25 * ratio);
    int outsideWrong = 0;
    int insideBare = 0;
    QString firstWrong;
    for (int y = 0; y < size.height(); ++y) {
        if (y >= corner && y < size.height() - corner)
            continue;
        for (int x = 0; x < size.width(); ++x) {
            if (x >= corner && x < size.width() - corner)
                continue;
            const bool isBackground = shot.pixel(x, y) == SwaySession::kBackground;
            if (outline.contains(QPoint(x, y))) {
                insideBare += isBackground ? 1 : 0;
            } else if (!isBackground && outsideWrong++ == 0) {
                firstWrong = QStringLiteral("(%1, %2) is %3").arg(x).arg(y).arg(QColor(shot.pixel(x, y)).name());
            }
        }
    }
    if (outsideWrong > 0)
        return QStringLiteral("%1 corner pixels outside the outline hide the desktop; %2").arg(outsideWrong).arg(firstWrong);
    if (insideBare > 0)
        return QStringLiteral("%1 corner pixels inside the outline show the desktop").arg(insideBare);
    return {};
}

void tst_Wayland::clickOnBoardPlacesStoneAndComputerAnswers() {
    const QImage before = sway_.Grab(FieldRect());
    emptyBoard_ = before;
    const QPoint cell(10, 10);
    QVERIFY(sway_.Click(FieldRect().topLeft() + cell * kCellSize + QPoint(12, 12)));
    humanStones_.insert(cell);
    QSet<QPoint> changed;
    QImage after;
    WaitUntil(
        [&] {
            after = sway_.Grab(FieldRect());
            changed = ChangedCells(before, after);
            return changed.size() >= 2;
        },
        kPatienceMs);
    Keep(after, QStringLiteral("field-after-click"));
    // The human's stone where the click was and the computer's answer.
    QVERIFY2(changed.contains(cell), "no stone where the board was clicked");
    QCOMPARE(changed.size(), 2);
}

void tst_Wayland::dialogOpensOverMainWindowAndCloses_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("titleWord");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("closeButton");

    QTest::newRow("Options, Cancel") << 2 << QStringLiteral("Options") << QSize(343, 185) << DialogButton({192, 153});
    QTest::newRow("High Scores, OK") << 3 << QStringLiteral("High Scores") << QSize(282, 255) << DialogButton({128, 220});
    QTest::newRow("About, OK") << 5 << QStringLiteral("About") << QSize(383, 201) << DialogButton({232, 164});
    // A game is in progress: New game asks first.
    QTest::newRow("Start new game ?, No") << 1 << QStringLiteral("Confirmation") << QSize(300, 121) << DialogButton({152, 88});
}

void tst_Wayland::dialogOpensOverMainWindowAndCloses() {
    QFETCH(int, command);
    QFETCH(QString, titleWord);
    QFETCH(QSize, size);
    QFETCH(QPoint, closeButton);

    const QRect main = MainRect();
    const QImage boardBefore = sway_.Grab(FieldRect());
    const QImage desktop = GrabDesktop();
    QVERIFY(sway_.Click(main.topLeft() + CommandButton(command)));
    const QRect dialog = WaitForDialog(titleWord, desktop);
    QVERIFY2(!dialog.isEmpty(), "the dialog did not appear, or shows nothing");
    Keep(sway_.Grab(main.united(dialog)), QStringLiteral("dialog-") + QString(titleWord).replace(QLatin1Char(' '), QLatin1Char('-')));
    QCOMPARE(dialog.size(), size);
    QVERIFY2(main.contains(dialog), "the dialog is not over the main window");
    QVERIFY(Dialog(titleWord)->value(QLatin1String("focused")).toBool());

    QVERIFY(sway_.Click(dialog.topLeft() + closeButton));
    QVERIFY2(WaitUntil([&] { return !Dialog(titleWord); }, kPatienceMs), "the dialog did not close");
    // The game goes on as it was.
    QCOMPARE(MainRect(), main);
    QVERIFY(WaitUntil([&] { return sway_.Grab(FieldRect()) == boardBefore; }, kPatienceMs));
}

void tst_Wayland::lostGameShowsResultDialog() {
    // The human plays three cells apart along the board's far edges, so the
    // computer makes its five first. The stones are followed in the grabs:
    // no press goes to a taken cell, and once the computer's own stones
    // hold a five the result must come (after the five blink for 2.4 s).
    QList<QPoint> cells;
    for (int i = 1; i < kCells; i += 3)
        cells << QPoint(kCells - 1, i) << QPoint(i, kCells - 1) << QPoint(1, i + 1);
    QSet<QPoint> occupied = ChangedCells(emptyBoard_, sway_.Grab(FieldRect()));
    QSet<QPoint> computer = occupied - humanStones_;
    const QString result = QStringLiteral("Game result");
    QRect dialog;
    for (const QPoint& cell : cells) {
        if (occupied.contains(cell))
            continue;
        const QImage desktop = GrabDesktop();
        const QImage before = desktop.copy(FieldRect());
        QVERIFY(sway_.Click(FieldRect().topLeft() + cell * kCellSize + QPoint(12, 12)));
        // The human's stone and the answer, on cells that were empty (a
        // blinking five also changes cells that were taken).
        QSet<QPoint> answer;
        QVERIFY2(WaitUntil(
                     [&] {
                         const QSet<QPoint> changed = ChangedCells(before, sway_.Grab(FieldRect()));
                         answer = changed - occupied;
                         answer.remove(cell);
                         return changed.contains(cell) && !answer.isEmpty();
                     },
                     kPatienceMs),
                 "no stone, or no answer, after a press on an empty cell");
        occupied += answer;
        occupied.insert(cell);
        humanStones_.insert(cell);
        computer += answer;
        if (HasFive(computer)) {
            dialog = WaitForDialog(result, desktop);
            break;
        }
    }
    if (dialog.isEmpty())
        Keep(GrabDesktop(), QStringLiteral("no-game-result"));
    QVERIFY2(HasFive(computer), "the computer made no five against the human's moves");
    QVERIFY2(!dialog.isEmpty(), "no game result after the computer's five");
    const QRect main = MainRect();
    Keep(sway_.Grab(main.united(dialog)), QStringLiteral("dialog-Game-result"));
    QCOMPARE(dialog.size(), QSize(275, 131));
    QVERIFY2(main.contains(dialog), "the dialog is not over the main window");

    QVERIFY(sway_.Click(dialog.topLeft() + DialogButton({72, 100})));
    QVERIFY2(WaitUntil([&] { return !Dialog(result); }, kPatienceMs), "the dialog did not close");
    // The next game starts on an empty board.
    QVERIFY2(WaitUntil([&] { return sway_.Grab(FieldRect()) == emptyBoard_; }, kPatienceMs),
             "the next game did not start on an empty board");
    humanStones_.clear();
}

void tst_Wayland::gameDrawsWithoutGpu() {
    // The game draws in shared memory only; Qt's Wayland client must not
    // have loaded its GPU buffer integration, and with it a driver's EGL
    // (it would for the decorations check that frameless windows do not
    // need). The EGL dispatcher itself, libEGL.so.1, is linked by Qt Gui.
    QFile maps(QStringLiteral("/proc/%1/maps").arg(game_->processId()));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    QVERIFY(mapped.contains("libQt6WaylandClient"));
    QVERIFY2(!mapped.contains("wayland-graphics-integration-client"), "the game has loaded Qt's EGL integration");
    QVERIFY2(!mapped.contains("libEGL_"), "the game has loaded a driver's EGL");
}

void tst_Wayland::titleBandDragMovesWindow_data() {
    QTest::addColumn<QPoint>("step");
    QTest::addColumn<int>("steps");
    QTest::addColumn<bool>("quick");
    QTest::newRow("slow, up-left") << QPoint(-30, -20) << 8 << false;
    QTest::newRow("slow, right") << QPoint(40, 0) << 5 << false;
    QTest::newRow("quick, down-right") << QPoint(6, 4) << 50 << true;
}

void tst_Wayland::titleBandDragMovesWindow() {
    QFETCH(QPoint, step);
    QFETCH(int, steps);
    QFETCH(bool, quick);
    QVERIFY2(PlaceMainWindow(), "the main window could not be put at its starting place");
    const QRect before = MainRect();
    const QPoint grab(300, 12);
    const auto rectOf = [this] { return MainRect(); };
    const auto drag = [&](int count) {
        for (int i = 0; i < count; ++i) {
            if (!sway_.MovePointerBy(step))
                return false;
            QThread::msleep(20);
        }
        return true;
    };
    const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1String(", "), QLatin1String("-"));

    // A slow drag: the game hands the press to the compositor before the
    // pointer moves on, and the window follows the whole way.
    // A quick one moves on at once: the compositor moves the window from the
    // moment the game's request reaches it, and the way before that is not
    // made up. The button stays down until the move is taken (a request
    // that came after the release would start a move with no button held).
    std::optional<QPoint> taken;
    if (!quick) {
        taken = PressToMove(grab, rectOf);
        QVERIFY2(taken, "the compositor did not take the move");
    } else {
        QVERIFY(sway_.MovePointerTo(before.topLeft() + grab));
        QVERIFY(sway_.Press());
        QVERIFY(drag(steps));
        taken = WaitForCompositorMove(rectOf, before.topLeft());
        if (!taken)
            sway_.Release();
        QVERIFY2(taken, "the compositor did not take the move of a quick drag");
    }
    // After the move is taken the window keeps step with the pointer.
    const int tail = quick ? 10 : steps;
    QVERIFY(drag(tail));
    QVERIFY(sway_.Release());
    QVERIFY(sway_.MovePointerAside());
    QRect after;
    WaitUntil(
        [&] {
            after = MainRect();
            return after.topLeft() == *taken + step * tail;
        },
        kPatienceMs);
    Keep(GrabDesktop(), QStringLiteral("desktop-after-drag-") + tag);
    QCOMPARE(after.topLeft(), *taken + step * tail);
    if (quick) {
        const QPoint moved = after.topLeft() - before.topLeft();
        const QPoint way = step * (steps + tail);
        qInfo("quick drag by (%d, %d): the window moved by (%d, %d)", way.x(), way.y(), moved.x(), moved.y());
        QVERIFY2(moved.x() > 0 && moved.y() > 0, "the window did not follow a quick drag");
        // Never more than the pointer's way (a nudge's pixel aside).
        QVERIFY(moved.x() <= way.x() + 1 && moved.y() <= way.y());
    }
}

void tst_Wayland::dialogTitleBandDragMovesDialog() {
    QVERIFY2(PlaceMainWindow(), "the main window could not be put at its starting place");
    const QImage desktop = GrabDesktop();
    QVERIFY(sway_.Click(MainRect().topLeft() + CommandButton(5)));
    const QRect before = WaitForDialog(QStringLiteral("About"), desktop);
    QVERIFY2(!before.isEmpty(), "the About dialog did not appear");
    const QPoint delta(90, 60);
    const auto aboutRect = [this] {
        const auto dialog = Dialog(QStringLiteral("About"));
        return dialog ? RectOf(*dialog) : QRect();
    };
    const auto start = PressToMove(QPoint(100, 10), aboutRect);
    QVERIFY2(start, "the compositor did not take the move");
    for (int i = 0; i < 6; ++i) {
        QVERIFY(sway_.MovePointerBy(delta / 6));
        QThread::msleep(20);
    }
    QVERIFY(sway_.Release());
    QVERIFY(sway_.MovePointerAside());
    QRect after;
    WaitUntil(
        [&] {
            after = aboutRect();
            return after.topLeft() == *start + delta;
        },
        kPatienceMs);
    Keep(GrabDesktop(), QStringLiteral("desktop-after-dialog-drag"));
    QCOMPARE(after.topLeft(), *start + delta);
    QVERIFY(sway_.Click(after.topLeft() + DialogButton({232, 164})));
    QVERIFY2(WaitUntil([&] { return !Dialog(QStringLiteral("About")); }, kPatienceMs), "the dialog did not close");
}

void tst_Wayland::exitAsksAndEndsGame() {
    QVERIFY2(PlaceMainWindow(), "the main window could not be put at its starting place");
    // A game in progress, so Exit asks.
    const QImage before = sway_.Grab(FieldRect());
    QVERIFY(sway_.Click(FieldRect().topLeft() + QPoint(9, 9) * kCellSize + QPoint(12, 12)));
    QVERIFY(WaitUntil([&] { return ChangedCells(before, sway_.Grab(FieldRect())).size() >= 2; }, kPatienceMs));

    const QImage desktop = GrabDesktop();
    QVERIFY(sway_.Click(MainRect().topLeft() + CommandButton(6)));
    const QRect dialog = WaitForDialog(QStringLiteral("Confirmation"), desktop);
    QVERIFY2(!dialog.isEmpty(), "Exit did not ask");
    Keep(sway_.Grab(MainRect().united(dialog)), QStringLiteral("dialog-Close-program"));
    QVERIFY(sway_.Click(dialog.topLeft() + DialogButton({8, 88})));
    // Under the sanitizers the exit also runs the leak check.
    QVERIFY2(game_->waitForFinished(2 * kPatienceMs), "the game did not end after Yes");
    QCOMPARE(game_->exitStatus(), QProcess::NormalExit);
    QCOMPARE(game_->exitCode(), 0);
}

QTEST_GUILESS_MAIN(tst_Wayland)
#include "tst_Wayland.moc"
