// The game itself on Qt's Wayland platform, under a private headless sway:
// what a player sees and does there, seen through the compositor (its
// screen grabs and its list of windows) and done with real pointer input
// through the compositor's seat. Each step builds on the game state the
// previous one left.

#include "SwaySession.h"
#include "widgets/RoundedShape.h"

#include <QDeadlineTimer>
#include <QDir>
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
    // pixel to the right at a time until the compositor moves the window
    // (`rectOf` tells where it is; it was at `start`). The window's place
    // then, or nothing when the compositor did not take the move in 5 s.
    std::optional<QPoint> WaitForCompositorMove(const std::function<QRect()>& rectOf, QPoint start);
    // Saves a grab where QUINARELLE_WAYLAND_SHOTS names a folder.
    void Keep(const QImage& image, const QString& name) const;

    QTemporaryDir folder_{QDir::tempPath() + QStringLiteral("/quinarelle-wayland-XXXXXX")};
    SwaySession sway_;
    std::unique_ptr<QProcess> game_;
    QImage emptyBoard_;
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
    QVERIFY2(WaitUntil([this] { return MainWindow().has_value(); }, 30000),
             "the main window did not appear on the compositor");
    // The first frame: the window's middle shows the artwork.
    QVERIFY(WaitUntil(
        [this] {
            const QImage shot = sway_.Grab(QRect(MainRect().center(), QSize(1, 1)));
            return !shot.isNull() && shot.pixel(0, 0) != SwaySession::kBackground;
        },
        10000));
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
        10000);
    return shown ? rect : QRect();
}

std::optional<QPoint> tst_Wayland::WaitForCompositorMove(const std::function<QRect()>& rectOf, QPoint start) {
    QPoint at = start;
    const bool taken = WaitUntil(
        [&] {
            if (!sway_.MovePointerBy(QPoint(1, 0)))
                return false;
            QThread::msleep(50);
            const QRect rect = rectOf();
            at = rect.topLeft();
            return !rect.isEmpty() && at != start;
        },
        5000);
    return taken ? std::optional<QPoint>(at) : std::nullopt;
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
        5000);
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
        5000);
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
    QSet<QPoint> changed;
    QImage after;
    WaitUntil(
        [&] {
            after = sway_.Grab(FieldRect());
            changed = ChangedCells(before, after);
            return changed.size() >= 2;
        },
        10000);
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
    QVERIFY2(WaitUntil([&] { return !Dialog(titleWord); }, 10000), "the dialog did not close");
    // The game goes on as it was.
    QCOMPARE(MainRect(), main);
    QVERIFY(WaitUntil([&] { return sway_.Grab(FieldRect()) == boardBefore; }, 5000));
}

void tst_Wayland::lostGameShowsResultDialog() {
    // The human plays three cells apart along the board's far edges, so the
    // computer makes its five first. A cell the computer took is a press
    // that does nothing.
    QList<QPoint> cells;
    for (int i = 1; i < kCells; i += 3)
        cells << QPoint(kCells - 1, i) << QPoint(i, kCells - 1) << QPoint(1, i + 1);
    const QString result = QStringLiteral("Game result");
    QRect dialog;
    for (const QPoint& cell : cells) {
        const QImage desktop = GrabDesktop();
        const QImage before = desktop.copy(FieldRect());
        QVERIFY(sway_.Click(FieldRect().topLeft() + cell * kCellSize + QPoint(12, 12)));
        // The answer shows at once; after a five the stones blink for 2.4 s
        // before the result comes.
        if (!WaitUntil([&] { return ChangedCells(before, sway_.Grab(FieldRect())).size() >= 2; }, 3000))
            continue;
        if (WaitUntil([&] { return Dialog(result).has_value(); }, 4000)) {
            dialog = WaitForDialog(result, desktop);
            break;
        }
    }
    if (dialog.isEmpty())
        Keep(GrabDesktop(), QStringLiteral("no-game-result"));
    QVERIFY2(!dialog.isEmpty(), "no game result after the human's moves");
    const QRect main = MainRect();
    Keep(sway_.Grab(main.united(dialog)), QStringLiteral("dialog-Game-result"));
    QCOMPARE(dialog.size(), QSize(275, 131));
    QVERIFY2(main.contains(dialog), "the dialog is not over the main window");

    QVERIFY(sway_.Click(dialog.topLeft() + DialogButton({72, 100})));
    QVERIFY2(WaitUntil([&] { return !Dialog(QStringLiteral("Game result")); }, 10000), "the dialog did not close");
    // The next game starts on an empty board.
    QVERIFY2(WaitUntil([&] { return sway_.Grab(FieldRect()) == emptyBoard_; }, 10000),
             "the next game did not start on an empty board");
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
    const QPoint delta = step * steps;
    const QRect before = MainRect();
    QVERIFY(sway_.MovePointerTo(before.topLeft() + QPoint(300, 12)));
    QVERIFY(sway_.Press());
    // A slow drag lets the game hand the press to the compositor before the
    // pointer moves on; a quick one moves at once.
    QPoint start = before.topLeft();
    if (!quick) {
        const auto taken = WaitForCompositorMove([this] { return MainRect(); }, start);
        QVERIFY2(taken, "the compositor did not take the move");
        start = *taken;
    }
    for (int i = 0; i < steps; ++i) {
        QVERIFY(sway_.MovePointerBy(step));
        QThread::msleep(20);
    }
    QVERIFY(sway_.Release());
    QVERIFY(sway_.MovePointerAside());
    Keep(GrabDesktop(), QStringLiteral("desktop-after-drag-") + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1String(", "), QLatin1String("-")));
    if (!quick) {
        QRect after;
        WaitUntil(
            [&] {
                after = MainRect();
                return after.topLeft() == start + delta;
            },
            5000);
        QCOMPARE(after.topLeft(), start + delta);
        return;
    }
    // The compositor moves the window from the moment the game's request
    // reaches it: the pointer's way before that moment is not made up.
    QThread::msleep(300);
    const QPoint moved = MainRect().topLeft() - before.topLeft();
    qInfo("quick drag by (%d, %d): the window moved by (%d, %d)", delta.x(), delta.y(), moved.x(), moved.y());
    QVERIFY2(moved.x() > 0 && moved.y() > 0, "the window did not follow a quick drag");
    QVERIFY(moved.x() <= delta.x() && moved.y() <= delta.y());
    // Both in step with the pointer: the same part of the way was lost.
    QCOMPARE(moved.x() * step.y(), moved.y() * step.x());
}

void tst_Wayland::dialogTitleBandDragMovesDialog() {
    const QImage desktop = GrabDesktop();
    QVERIFY(sway_.Click(MainRect().topLeft() + CommandButton(5)));
    const QRect before = WaitForDialog(QStringLiteral("About"), desktop);
    QVERIFY2(!before.isEmpty(), "the About dialog did not appear");
    const QPoint delta(90, 60);
    QVERIFY(sway_.MovePointerTo(before.topLeft() + QPoint(100, 10)));
    QVERIFY(sway_.Press());
    const auto aboutRect = [this] {
        const auto dialog = Dialog(QStringLiteral("About"));
        return dialog ? RectOf(*dialog) : QRect();
    };
    const auto start = WaitForCompositorMove(aboutRect, before.topLeft());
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
        5000);
    Keep(GrabDesktop(), QStringLiteral("desktop-after-dialog-drag"));
    QCOMPARE(after.topLeft(), *start + delta);
    QVERIFY(sway_.Click(after.topLeft() + DialogButton({232, 164})));
    QVERIFY2(WaitUntil([&] { return !Dialog(QStringLiteral("About")); }, 10000), "the dialog did not close");
}

void tst_Wayland::exitAsksAndEndsGame() {
    // A game in progress, so Exit asks.
    const QImage before = sway_.Grab(FieldRect());
    QVERIFY(sway_.Click(FieldRect().topLeft() + QPoint(9, 9) * kCellSize + QPoint(12, 12)));
    QVERIFY(WaitUntil([&] { return ChangedCells(before, sway_.Grab(FieldRect())).size() >= 2; }, 10000));

    const QImage desktop = GrabDesktop();
    QVERIFY(sway_.Click(MainRect().topLeft() + CommandButton(6)));
    const QRect dialog = WaitForDialog(QStringLiteral("Confirmation"), desktop);
    QVERIFY2(!dialog.isEmpty(), "Exit did not ask");
    Keep(sway_.Grab(MainRect().united(dialog)), QStringLiteral("dialog-Close-program"));
    QVERIFY(sway_.Click(dialog.topLeft() + DialogButton({8, 88})));
    QVERIFY2(game_->waitForFinished(10000), "the game did not end after Yes");
    QCOMPARE(game_->exitStatus(), QProcess::NormalExit);
    QCOMPARE(game_->exitCode(), 0);
}

QTEST_GUILESS_MAIN(tst_Wayland)
#include "tst_Wayland.moc"
