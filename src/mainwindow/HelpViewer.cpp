#include "HelpViewer.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

QUrl HelpViewUrl(const QString& helpPath) {
    const QString cacheDir = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (cacheDir.isEmpty() || !QDir().mkpath(cacheDir))
        return QUrl::fromLocalFile(helpPath);
    const QString copy = cacheDir + QStringLiteral("/Quinarelle-help.html");
    // Always refreshed, so an updated game shows its own document.
    QFile::remove(copy);
    if (!QFile::copy(helpPath, copy))
        return QUrl::fromLocalFile(helpPath);
    return QUrl::fromLocalFile(copy);
}

void OpenHelpDocument(const QString& helpPath, QObject* owner,
                      std::function<void(const QString& handedFile)> handedFailed) {
    const QUrl url = HelpViewUrl(helpPath);
    const auto failed = [handedFailed, handed = url.toLocalFile()] { handedFailed(handed); };
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // Qt starts the desktop's opener and forgets it, so its verdict is read
    // here: xdg-open ends with an error when no program is set for the
    // document, or runs on (or ends well) when one took it.
    // Not owned by the window: an opener still running when the game ends
    // (a browser kept in the foreground) must not be ended with it.
    auto* opener = new QProcess;
    QObject::connect(opener, &QProcess::finished, owner,
                     [opener, failed](int exitCode, QProcess::ExitStatus status) {
                         opener->deleteLater();
                         if (status != QProcess::NormalExit || exitCode != 0)
                             failed();
                     });
    QObject::connect(opener, &QProcess::errorOccurred, owner, [opener, failed](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        opener->deleteLater();
        failed();
    });
    opener->setStandardOutputFile(QProcess::nullDevice());
    opener->start(QStringLiteral("xdg-open"), {url.toString(QUrl::FullyEncoded)});
#else
    Q_UNUSED(owner);
    if (!QDesktopServices::openUrl(url))
        failed();
#endif
}
