#include "HelpViewer.h"

#include <QDir>
#include <QFile>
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
