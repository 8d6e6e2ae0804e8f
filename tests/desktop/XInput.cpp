/*
 * Turns drags and keys into xdotool command lines and runs them in a child process. Each drag is
 * one argument list, so press, moves and release come from a single xdotool run, while Run keeps
 * the event loop going until it ends.
 */
#include "XInput.h"

#include <QProcess>
#include <QTest>

namespace XInput {

bool Run(const QStringList& arguments, QString* output) {
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), arguments);
    if (!xdotool.waitForStarted(5000))
        return false;
    // The game's events are handled while the input is being sent.
    for (int waited = 0; xdotool.state() != QProcess::NotRunning && waited < 20000; waited += 5)
        QTest::qWait(5);
    // After about 20 seconds the process is killed and reaped; `output` stays untouched, as when
    // it never started.
    if (xdotool.state() != QProcess::NotRunning) {
        xdotool.kill();
        xdotool.waitForFinished();
        return false;
    }
    if (output)
        *output = QString::fromLocal8Bit(xdotool.readAllStandardOutput());
    const bool ok = xdotool.exitStatus() == QProcess::NormalExit && xdotool.exitCode() == 0;
    if (!ok)
        qWarning("xdotool %s: exit %d, %s", qPrintable(arguments.join(QLatin1Char(' '))), xdotool.exitCode(),
                 xdotool.readAllStandardError().constData());
    return ok;
}

namespace {
QStringList MoveTo(const QPoint& at) {
    return {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())};
}
} // namespace

bool QuickDrag(const QPoint& from, const QPoint& distance) {
    return Run(MoveTo(from) + QStringList{QStringLiteral("mousedown"), QStringLiteral("1")} +
               MoveTo(from + distance) + QStringList{QStringLiteral("mouseup"), QStringLiteral("1")});
}

bool SlowDrag(const QPoint& from, const QPoint& distance, int steps, int ms) {
    QStringList arguments = MoveTo(from) + QStringList{QStringLiteral("mousedown"), QStringLiteral("1")};
    // In seconds: 400 ms in 8 steps gives 0.050. One more pause precedes the release, so that drag
    // takes about 450 ms.
    const QString pause = QString::number(double(ms) / steps / 1000.0, 'f', 3);
    // Each target is worked out from the whole distance, so rounding does not add up and the last
    // move lands exactly on it.
    for (int i = 1; i <= steps; ++i)
        arguments << QStringLiteral("sleep") << pause << MoveTo(from + distance * i / steps);
    arguments << QStringLiteral("sleep") << pause << QStringLiteral("mouseup") << QStringLiteral("1");
    return Run(arguments);
}

bool Key(const QString& key) {
    return Run({QStringLiteral("key"), key});
}

} // namespace XInput
