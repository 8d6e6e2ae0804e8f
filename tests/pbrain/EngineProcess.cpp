#include "EngineProcess.h"

EngineRun RunEngine(const QByteArray& input, int timeoutMs) {
    QProcess process;
    process.setProgram(QStringLiteral(PBRAIN_EXECUTABLE));
    process.start();
    EngineRun run;
    if (!process.waitForStarted())
        return run;
    process.write(input);
    process.closeWriteChannel();
    run.finished = process.waitForFinished(timeoutMs);
    if (!run.finished) {
        process.kill();
        process.waitForFinished();
    }
    run.status = process.exitStatus();
    run.exitCode = process.exitCode();
    run.lines = OutputLines(process.readAllStandardOutput());
    return run;
}

QStringList OutputLines(const QByteArray& output) {
    QStringList lines;
    for (QByteArray line : output.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        lines << QString::fromLatin1(line);
    }
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}
