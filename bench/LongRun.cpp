// The game over a long session in one process: memory after 10 and after
// 1,000 games, and the processor time the idle window uses. Played on the
// real windows (offscreen unless QT_QPA_PLATFORM says otherwise) by an
// automatic player; every result box is answered, every record gets a name.
//
//   build/bench/quinarelle-longrun [--games N] [--idle SECONDS] [--seed S]
//
// Each game ends with the five stones blinking for 2.4 s, so 1,000 games
// take about three quarters of an hour, nearly all of it asleep.

#include "StoneChooser.h"
#include "dialogs/TForm3b.h"
#include "dialogs/Forms.h"
#include "app/QuinarelleApp.h"
#include "mainwindow/TForm1.h"
#include "persistence/SettingsStore.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>
#include <cstring>
#include <random>
#include <set>
#include <string>

using namespace quinarelle;

namespace {

struct Options {
    int games = 1000;
    int idleSeconds = 60;
    unsigned seed = 1;
};

Options ParseOptions(int argc, char* argv[]) {
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--games"))
            options.games = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--idle"))
            options.idleSeconds = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--seed"))
            options.seed = static_cast<unsigned>(std::strtoul(argv[i + 1], nullptr, 10));
    }
    return options;
}

// Resident set size in MiB, from the kernel's own accounting.
double ResidentMiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return -1;
}

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Answers whatever box is open: a record's name is typed and confirmed,
// every other box is confirmed with its first button.
void AnswerModal(QWidget* modal, std::mt19937& random) {
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        box->accept();
        return;
    }
    if (auto* scores = qobject_cast<TForm3b*>(modal); scores && scores->Edit1->isVisible())
        QTest::keyClicks(scores->Edit1, QStringLiteral("Player %1").arg(random() % 1000));
    for (const char* look : {"Button1A", "Button1B"}) {
        auto* picture = modal->findChild<QWidget*>(QLatin1String(look));
        if (picture && picture->isVisible()) {
            QTest::mouseClick(picture, Qt::LeftButton, {}, picture->rect().center());
            return;
        }
    }
    modal->close();
}

class Session {
public:
    Session(const Options& options, const QString& settingsPath)
        : options_(options), random_(options.seed), app_(std::make_unique<SettingsStore>(settingsPath)) {
        form_ = app_.Form1();
        form_->show();
        if (!QTest::qWaitForWindowExposed(form_))
            std::fprintf(stderr, "the main window was not shown\n");
        for (int mark : {1, 10, 100, 200, 500, 1000, 2000, 5000})
            if (mark <= options.games)
                marks_.insert(mark);
        marks_.insert(options.games);
    }

    void PlayGames() {
        clock_.start();
        QEventLoop loop;
        done_ = [&loop] { loop.quit(); };
        QTimer::singleShot(0, [this] { Step(); });
        loop.exec();
    }

    int Records() const { return records_; }

private:
    void Step() {
        if (finished_)
            return;
        // Scheduled first, so that steps go on inside the result boxes.
        QTimer::singleShot(0, [this] { Step(); });
        // A step nested deeper than the open boxes runs from the event
        // processing of this player's own click and leaves it alone;
        // otherwise each click would start the next inside itself.
        int openBoxes = 0;
        for (QWidget* window : QApplication::topLevelWidgets())
            openBoxes += window->isVisible() && window->isModal();
        if (depth_ > openBoxes)
            return;
        ++depth_;
        Act();
        --depth_;
    }

    void Act() {
        GameSession& session = app_.Session();
        if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible()) {
            records_ += qobject_cast<TForm3b*>(modal) != nullptr;
            AnswerModal(modal, random_);
            return;
        }
        if (session.GameOver)
            return; // the five are blinking
        const int games = session.GameAll;
        if (games != reported_ && marks_.count(games)) {
            reported_ = games;
            std::printf("%6d games  %7.1f MiB resident  %7.1f s  %5d records\n", games, ResidentMiB(),
                        clock_.elapsed() / 1000.0, records_);
            std::fflush(stdout);
            if (games >= options_.games) {
                finished_ = true;
                done_();
                return;
            }
        }
        if (const auto cell = ChooseHumanCell(session.Board, random_)) {
            const QPoint centre = form_->CellPosition(cell->X, cell->Y) +
                                  QPoint(TForm1::kCellSize / 2, TForm1::kCellSize / 2);
            QTest::mouseClick(form_->windowHandle(), Qt::LeftButton, {}, centre);
        }
    }

    Options options_;
    std::mt19937 random_;
    QuinarelleApp app_;
    TForm1* form_ = nullptr;
    std::set<int> marks_;
    int reported_ = -1;
    int records_ = 0;
    int depth_ = 0; // this player's steps under way on the stack
    bool finished_ = false;
    std::function<void()> done_;
    QElapsedTimer clock_;
};

// Processor time over `seconds` of an idle window with its clock ticking.
void MeasureIdle(int seconds) {
    const double before = CpuSeconds();
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    const double used = CpuSeconds() - before;
    std::printf("idle %d s: %.3f s of processor time (%.3f %% of one core), %.1f MiB resident\n",
                seconds, used, 100.0 * used / seconds, ResidentMiB());
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const Options options = ParseOptions(argc, argv);

    QTemporaryDir dir;
    Session session(options, dir.filePath(QStringLiteral("Quinarelle.ini")));
    std::printf("long run on the %s platform, seed %u\n", qPrintable(QApplication::platformName()),
                options.seed);
    session.PlayGames();
    if (options.idleSeconds > 0)
        MeasureIdle(options.idleSeconds);
    return 0;
}
