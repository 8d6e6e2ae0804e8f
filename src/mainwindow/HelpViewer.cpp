#include "HelpViewer.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

QString HelpDocumentPath(const QString& folder, const QString& language) {
    const QString english = folder + QStringLiteral("/Quinarelle.hlp");
    // A language code is letters and at most one underscore ("pt_BR"),
    // never a path.
    static const QRegularExpression code(QStringLiteral("^[a-z]{2,3}(_[A-Z]{2})?$"));
    if (language == QLatin1String("en") || !code.match(language).hasMatch())
        return english;
    const QString translated = folder + QStringLiteral("/Quinarelle.%1.hlp").arg(language);
    return QFileInfo::exists(translated) ? translated : english;
}

namespace {

// Where the ".html" copy goes. On Windows the game's one folder,
// %LOCALAPPDATA%\Oakhollows\Quinarelle, which the player's readme names (Qt's
// cache folder would be a "cache" folder inside it); elsewhere the user's
// cache folder.
QString CopyFolder() {
#ifdef Q_OS_WIN
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
#else
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
#endif
}

} // namespace

QUrl HelpViewUrl(const QString& helpPath) {
    const QString folder = CopyFolder();
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return QUrl::fromLocalFile(helpPath);
    const QString copy = folder + QStringLiteral("/Quinarelle-help.html");
    // Always refreshed, so an updated game shows its own document.
    QFile::remove(copy);
    if (!QFile::copy(helpPath, copy))
        return QUrl::fromLocalFile(helpPath);
    return QUrl::fromLocalFile(copy);
}

void OpenHelpDocument(const QString& helpPath, QObject* owner, std::function<void(const QString&)> failedFor) {
    const QUrl url = HelpViewUrl(helpPath);
    const std::function<void()> failed = [failedFor, handedOver = QDir::toNativeSeparators(url.toLocalFile())] {
        failedFor(handedOver);
    };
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
