#pragma once

#include <QByteArray>
#include <QProcess>
#include <QStringList>

// Runs the real pbrain-quinarelle with the given bytes as its whole input
// (through a pipe, closed afterwards) and collects what it answered.
struct EngineRun {
    bool finished = false;          // exited on its own within the time limit
    QProcess::ExitStatus status = QProcess::CrashExit;
    int exitCode = -1;
    QStringList lines;              // its output, split at line ends
};

EngineRun RunEngine(const QByteArray& input, int timeoutMs = 30000);

// The engine's output split into lines (LF ends; a trailing CR is dropped).
QStringList OutputLines(const QByteArray& output);
