// Thousands of random actions on the real windows, with the game's
// invariants checked all along. The run is seeded; a failure names the seed
// and the last actions, and
//   QUINARELLE_MONKEY_SEED=<seed> tests/tst_window_monkey
// repeats the same choices (the clock's ticks may still fall elsewhere).
// QUINARELLE_MONKEY_EVENTS sets the number of actions (5000 by default).

#include "FakeOpener.h"
#include "UiFixture.h"
#include "WindowMonkey.h"

#include <QDesktopServices>
#include <QRandomGenerator>
#include <QTest>

namespace {

constexpr int kDefaultActions = 5000;

quint32 SeedFromEnvironment() {
    bool ok = false;
    const quint32 seed = qEnvironmentVariable("QUINARELLE_MONKEY_SEED").toUInt(&ok);
    return ok ? seed : QRandomGenerator::global()->generate();
}

int ActionsFromEnvironment() {
    bool ok = false;
    const int actions = qEnvironmentVariableIntValue("QUINARELLE_MONKEY_EVENTS", &ok);
    return ok && actions > 0 ? actions : kDefaultActions;
}

} // namespace

class WindowMonkeyTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void randomSession();
};

void WindowMonkeyTest::initTestCase() {
    InitUiTests();
    // The offscreen platform says so at every fixed-size dialog's show.
    static const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (!message.contains(QLatin1String("does not support propagateSizeHints")))
                previous(type, context, message);
        });
}

void WindowMonkeyTest::randomSession() {
    const quint32 seed = SeedFromEnvironment();
    const int actions = ActionsFromEnvironment();
    // Printed first, so that a crash can be repeated as well.
    qInfo("window monkey: seed %u, %d actions (QUINARELLE_MONKEY_SEED=%u repeats it)", seed, actions, seed);

    UiFixture fixture;
    fixture.Start();
    WindowMonkey monkey(fixture, seed, actions);
    // Links and the help document go to the monkey, not to the desktop:
    // the document through a stand-in for the desktop's opener.
    FakeOpener opener;
    const QStringList schemes = {QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("mailto"),
                                 QStringLiteral("file")};
    for (const QString& scheme : schemes)
        QDesktopServices::setUrlHandler(scheme, &monkey, "open");
    monkey.Run();
    for (const QString& scheme : schemes)
        QDesktopServices::unsetUrlHandler(scheme);

    const WindowMonkey::Tally& tally = monkey.Counts();
    qInfo("window monkey: %d actions (%d input events), %d games (%d won), %d records, %d boxes answered, "
          "%d restarts, %d links",
          tally.steps, tally.inputEvents, tally.games, tally.humanWins, tally.records, tally.modalsAnswered,
          tally.restarts, tally.linksOpened);

    QStringList faults = monkey.Faults();
    for (const QString& modal : fixture.UnansweredModals())
        faults << QStringLiteral("a dialog stayed open unanswered: ") + modal;
    for (const QString& error : fixture.StoreErrors())
        faults << QStringLiteral("the store reported: ") + error;
    if (!faults.isEmpty())
        QFAIL(qPrintable(QStringLiteral("seed %1 (QUINARELLE_MONKEY_SEED=%1 repeats it)\n%2\nlast actions:\n  %3")
                             .arg(seed)
                             .arg(faults.join(QLatin1Char('\n')), monkey.RecentActions().join(QStringLiteral("\n  ")))));
    QVERIFY(tally.steps >= actions);
}

QTEST_MAIN(WindowMonkeyTest)
#include "tst_WindowMonkey.moc"
