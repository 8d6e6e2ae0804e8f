#include "FakeOpener.h"

#include <QFile>
#include <QTextStream>

FakeOpener::FakeOpener(int exitCode, bool present) : path_(qgetenv("PATH")) {
    const QString log = dir_.filePath(QStringLiteral("opened.log"));
    if (present) {
        QFile script(dir_.filePath(QStringLiteral("xdg-open")));
        if (script.open(QIODevice::WriteOnly | QIODevice::Text)) {
            QTextStream(&script) << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << log << "'\nexit " << exitCode
                                 << "\n";
            script.close();
            script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
        }
        qputenv("PATH", dir_.path().toLocal8Bit() + ':' + path_);
    } else {
        qputenv("PATH", dir_.path().toLocal8Bit());
    }
}

FakeOpener::~FakeOpener() {
    qputenv("PATH", path_);
}

QStringList FakeOpener::Opened() const {
    QFile log(dir_.filePath(QStringLiteral("opened.log")));
    if (!log.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromLocal8Bit(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}
