// The compiled passes and the mask five search against the plain scanner
// they replaced: the same cell, the same cascade step, the same cell from
// every step run on its own and, for each side, the same five with its
// cells in the same order, on a hundred thousand
// positions of every kind (random fills of every density, edges and
// corners, positions of whole games). The same stream runs into the
// millions in bench/quinarelle-equality.

#include "opponent/CascadeTable.h"
#include "EqualityPositions.h"

#include <QtTest>

#include <array>
#include <chrono>
#include <map>
#include <string>

using namespace quinarelle;
using namespace quinarelle::reference;

class CompiledMatchesPlainTest : public QObject {
    Q_OBJECT

private slots:
    void samePositionsSameAnswers();
};

void CompiledMatchesPlainTest::samePositionsSameAnswers() {
    constexpr int kPositions = 100000;
    const auto started = std::chrono::steady_clock::now();
    EqualityPositions positions(20240601);
    std::array<int, kFallbackStep + 2> steps{};   // the last one: no move
    std::array<int, kCascade.size() + 1> stepsOnTheirOwn{};
    std::map<std::string, int> kinds;
    for (int i = 0; i < kPositions; ++i) {
        const Position position = positions.Next();
        const Verdict verdict = CompareForms(position);
        if (verdict.mismatch)
            QFAIL(qPrintable(QString("position %1: %2").arg(i).arg(
                QString::fromStdString(*verdict.mismatch))));
        ++steps[verdict.step < 0 ? steps.size() - 1 : verdict.step];
        ++kinds[position.kind];
        for (std::size_t step = 1; step <= kCascade.size(); ++step)
            stepsOnTheirOwn[step] += (verdict.stepsMatching >> step) & 1u;
    }

    QString stepText;
    for (std::size_t step = 0; step < steps.size(); ++step)
        if (steps[step])
            stepText += step + 1 == steps.size() ? QString(" none:%1").arg(steps[step])
                                                 : QString(" %1:%2").arg(step).arg(steps[step]);
    QString kindText;
    for (const auto& [kind, count] : kinds)
        kindText += QString(" %1:%2").arg(QString::fromStdString(kind)).arg(count);
    qInfo("%d positions in %.1f s;%s", kPositions,
          std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(),
          qPrintable(kindText));
    qInfo("moves by step:%s", qPrintable(stepText));
    QString ownText;
    for (std::size_t step = 1; step <= kCascade.size(); ++step)
        ownText += QString(" %1:%2").arg(step).arg(stepsOnTheirOwn[step]);
    qInfo("steps matching when run on their own:%s", qPrintable(ownText));

    // Every step that can decide a move did decide some, and every step
    // matched somewhere when run on its own: a stream that stopped reaching
    // part of the cascade would compare too little. Steps 7 to 9 never come
    // first (steps 4 to 6 take the same fours).
    for (int step = 0; step <= kFallbackStep; ++step)
        if (step < 7 || step > 9)
            QVERIFY2(steps[step] > 0, qPrintable(QString("no move by step %1").arg(step)));
    for (std::size_t step = 1; step <= kCascade.size(); ++step)
        QVERIFY2(stepsOnTheirOwn[step] > 0,
                 qPrintable(QString("step %1 never matched on its own").arg(step)));
}

QTEST_APPLESS_MAIN(CompiledMatchesPlainTest)
#include "tst_CompiledMatchesPlain.moc"
