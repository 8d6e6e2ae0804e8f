#include "SwaySession.h"

#include <QColor>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLibraryInfo>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QThread>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kCommandTimeoutMs = 10000;

QString Program(const QString& name) {
    return QStandardPaths::findExecutable(name);
}

void CollectWindows(const QJsonObject& node, qint64 pid, QList<QJsonObject>& found) {
    if (node.value(QLatin1String("pid")).toInteger(-1) == pid &&
        node.value(QLatin1String("visible")).toBool())
        found.append(node);
    for (const char* key : {"nodes", "floating_nodes"})
        for (const QJsonValue& child : node.value(QLatin1String(key)).toArray())
            CollectWindows(child.toObject(), pid, found);
}

} // namespace

QRect RectOf(const QJsonObject& window) {
    const QJsonObject rect = window.value(QLatin1String("rect")).toObject();
    return QRect(rect.value(QLatin1String("x")).toInt(), rect.value(QLatin1String("y")).toInt(),
                 rect.value(QLatin1String("width")).toInt(), rect.value(QLatin1String("height")).toInt());
}

QString SwaySession::Missing(const QString& pointerTool) {
    for (const char* program : {"sway", "swaymsg", "swaybg", "grim"})
        if (Program(QLatin1String(program)).isEmpty())
            return QStringLiteral("%1 is not installed (Debian packages sway, swaybg, grim)").arg(QLatin1String(program));
    const QString plugin = QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                           QStringLiteral("/platforms/libqwayland-generic.so");
    if (!QFile::exists(plugin))
        return QStringLiteral("Qt's Wayland platform plugin is not installed (Debian package qt6-wayland)");
    if (!QFile::exists(pointerTool))
        return QStringLiteral("the virtual pointer tool was not built (Debian package libwayland-dev)");
    return {};
}

SwaySession::~SwaySession() {
    Stop();
}

QString SwaySession::Start(const QString& folder, const QString& pointerTool) {
    runtime_ = folder + QStringLiteral("/sway-run");
    if (!QDir().mkpath(runtime_))
        return QStringLiteral("cannot make %1").arg(runtime_);
    socket_ = runtime_ + QStringLiteral("/ipc.sock");
    const QString config = runtime_ + QStringLiteral("/config");
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("cannot write %1").arg(config);
    const QString background = QColor(kBackground).name();
    file.write(QStringLiteral("xwayland disable\n"
                              "output HEADLESS-1 resolution %1x%2 position 0 0 scale 1 bg %3 solid_color\n"
                              "default_border none\n"
                              "default_floating_border none\n"
                              "focus_follows_mouse no\n")
                   .arg(kOutputSize.width())
                   .arg(kOutputSize.height())
                   .arg(background)
                   .toUtf8());
    file.close();

    // sway refuses to run as root: then it runs as nobody, in a runtime
    // folder of its own that the tests (root) still reach.
    QStringList command{Program(QStringLiteral("sway")), QStringLiteral("-c"), config};
    if (geteuid() == 0) {
        const passwd* nobody = getpwnam("nobody");
        if (!nobody || Program(QStringLiteral("setpriv")).isEmpty())
            return QStringLiteral("running as root, and no user nobody or no setpriv to run sway as");
        if (::chmod(QFile::encodeName(folder).constData(), 0711) != 0 ||
            ::chown(QFile::encodeName(runtime_).constData(), nobody->pw_uid, nobody->pw_gid) != 0 ||
            ::chown(QFile::encodeName(config).constData(), nobody->pw_uid, nobody->pw_gid) != 0)
            return QStringLiteral("cannot hand %1 to nobody").arg(runtime_);
        command = QStringList{Program(QStringLiteral("setpriv")),
                              QStringLiteral("--reuid=%1").arg(nobody->pw_uid),
                              QStringLiteral("--regid=%1").arg(nobody->pw_gid),
                              QStringLiteral("--clear-groups")} +
                  command;
    }
    ::chmod(QFile::encodeName(runtime_).constData(), 0700);

    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH", QStringLiteral("/usr/bin:/bin")));
    environment.insert(QStringLiteral("HOME"), runtime_);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_);
    environment.insert(QStringLiteral("SWAYSOCK"), socket_);
    environment.insert(QStringLiteral("WLR_BACKENDS"), QStringLiteral("headless"));
    environment.insert(QStringLiteral("WLR_RENDERER"), QStringLiteral("pixman"));
    environment.insert(QStringLiteral("WLR_LIBINPUT_NO_DEVICES"), QStringLiteral("1"));
    sway_ = std::make_unique<QProcess>();
    sway_->setProcessEnvironment(environment);
    sway_->setProcessChannelMode(QProcess::MergedChannels);
    sway_->start(command.takeFirst(), command);
    if (!sway_->waitForStarted(kCommandTimeoutMs))
        return QStringLiteral("sway did not start: %1").arg(sway_->errorString());

    // The Wayland socket is the first "wayland-N" in the runtime folder.
    const QDeadlineTimer deadline(20000);
    while (display_.isEmpty() || !QFile::exists(socket_)) {
        const QStringList sockets =
            QDir(runtime_).entryList({QStringLiteral("wayland-?")}, QDir::System | QDir::NoDotAndDotDot);
        if (!sockets.isEmpty())
            display_ = runtime_ + QLatin1Char('/') + sockets.first();
        if (deadline.hasExpired() || sway_->state() != QProcess::Running)
            return QStringLiteral("sway did not come up:\n%1").arg(Log());
        QThread::msleep(50);
    }

    pointer_ = std::make_unique<QProcess>();
    QProcessEnvironment pointerEnvironment = QProcessEnvironment::systemEnvironment();
    pointerEnvironment.insert(QStringLiteral("WAYLAND_DISPLAY"), display_);
    pointer_->setProcessEnvironment(pointerEnvironment);
    pointer_->start(pointerTool, {QString::number(kOutputSize.width()), QString::number(kOutputSize.height())});
    if (ReadPointerAnswer() != "ready")
        return QStringLiteral("no virtual pointer: %1").arg(QString::fromLocal8Bit(pointer_->readAllStandardError()));

    // The seat offers its pointer once the device is attached.
    const QDeadlineTimer seatDeadline(kCommandTimeoutMs);
    for (;;) {
        bool ok = false;
        const QJsonArray seats =
            QJsonDocument::fromJson(RunSwaymsg({QStringLiteral("-t"), QStringLiteral("get_seats")}, &ok).toUtf8()).array();
        if (ok && !seats.isEmpty() && (seats.first().toObject().value(QLatin1String("capabilities")).toInt() & 1))
            break;
        if (seatDeadline.hasExpired())
            return QStringLiteral("the seat has no pointer");
        QThread::msleep(50);
    }
    return {};
}

void SwaySession::Stop() {
    if (pointer_) {
        pointer_->closeWriteChannel();
        if (!pointer_->waitForFinished(3000))
            pointer_->kill();
        pointer_->waitForFinished(3000);
        pointer_.reset();
    }
    if (sway_) {
        bool ok = false;
        RunSwaymsg({QStringLiteral("exit")}, &ok);
        if (!sway_->waitForFinished(5000)) {
            sway_->kill();
            sway_->waitForFinished(3000);
        }
        sway_.reset();
    }
}

QString SwaySession::Log() const {
    return sway_ ? QString::fromLocal8Bit(sway_->readAll()) : QString();
}

QProcessEnvironment SwaySession::ClientEnvironment(const QString& home) const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_QPA_PLATFORMTHEME",
                             "QT_WAYLAND_DISABLE_WINDOWDECORATION", "QT_LOGGING_RULES"})
        environment.remove(QLatin1String(name));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), display_);
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/run"));
    QDir().mkpath(home + QStringLiteral("/run"));
    ::chmod(QFile::encodeName(home + QStringLiteral("/run")).constData(), 0700);
    return environment;
}

QString SwaySession::RunSwaymsg(const QStringList& arguments, bool* ok) const {
    QProcess swaymsg;
    swaymsg.start(Program(QStringLiteral("swaymsg")), QStringList{QStringLiteral("-s"), socket_, QStringLiteral("-r")} + arguments);
    *ok = swaymsg.waitForFinished(kCommandTimeoutMs) && swaymsg.exitStatus() == QProcess::NormalExit &&
          swaymsg.exitCode() == 0;
    if (swaymsg.state() != QProcess::NotRunning) {
        swaymsg.kill();
        swaymsg.waitForFinished();
    }
    return QString::fromUtf8(swaymsg.readAllStandardOutput());
}

QList<QJsonObject> SwaySession::Windows(qint64 pid) const {
    bool ok = false;
    const QString tree = RunSwaymsg({QStringLiteral("-t"), QStringLiteral("get_tree")}, &ok);
    QList<QJsonObject> found;
    if (ok)
        CollectWindows(QJsonDocument::fromJson(tree.toUtf8()).object(), pid, found);
    return found;
}

bool SwaySession::Command(const QString& command) const {
    bool ok = false;
    const QJsonArray results = QJsonDocument::fromJson(RunSwaymsg({command}, &ok).toUtf8()).array();
    if (!ok || results.isEmpty())
        return false;
    for (const QJsonValue& result : results)
        if (!result.toObject().value(QLatin1String("success")).toBool())
            return false;
    return true;
}

bool SwaySession::PlaceWindow(const QJsonObject& window, QPoint topLeft, int timeoutMs) const {
    const qint64 id = window.value(QLatin1String("id")).toInteger(-1);
    const qint64 pid = window.value(QLatin1String("pid")).toInteger(-1);
    if (!Command(QStringLiteral("[con_id=%1] move position %2 %3").arg(id).arg(topLeft.x()).arg(topLeft.y())))
        return false;
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        for (const QJsonObject& listed : Windows(pid))
            if (listed.value(QLatin1String("id")).toInteger(-2) == id && RectOf(listed).topLeft() == topLeft)
                return true;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(50);
    }
}

QImage SwaySession::Grab(const QRect& rect) const {
    QTemporaryFile file(QDir::tempPath() + QStringLiteral("/quinarelle-grab-XXXXXX.png"));
    if (!file.open())
        return {};
    QProcess grim;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), display_);
    grim.setProcessEnvironment(environment);
    grim.start(Program(QStringLiteral("grim")),
               {QStringLiteral("-g"),
                QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height()),
                file.fileName()});
    if (!grim.waitForFinished(kCommandTimeoutMs) || grim.exitCode() != 0) {
        grim.kill();
        grim.waitForFinished();
        return {};
    }
    return QImage(file.fileName()).convertToFormat(QImage::Format_RGB32);
}

QByteArray SwaySession::ReadPointerAnswer() const {
    const QDeadlineTimer deadline(kCommandTimeoutMs);
    while (!pointer_->canReadLine()) {
        if (deadline.hasExpired() || !pointer_->waitForReadyRead(int(deadline.remainingTime())))
            return {};
    }
    return pointer_->readLine().trimmed();
}

bool SwaySession::Pointer(const QByteArray& line) const {
    if (!pointer_ || pointer_->state() != QProcess::Running)
        return false;
    pointer_->write(line + '\n');
    return ReadPointerAnswer() == "ok";
}

bool SwaySession::MovePointerTo(QPoint position) const {
    return Pointer(QStringLiteral("to %1 %2").arg(position.x()).arg(position.y()).toLatin1());
}

bool SwaySession::MovePointerBy(QPoint delta) const {
    return Pointer(QStringLiteral("by %1 %2").arg(delta.x()).arg(delta.y()).toLatin1());
}

bool SwaySession::Press() const {
    return Pointer("press");
}

bool SwaySession::Release() const {
    return Pointer("release");
}

bool SwaySession::Click(QPoint position) const {
    return MovePointerTo(position) && Press() && Release() && MovePointerAside();
}

bool SwaySession::MovePointerAside() const {
    return MovePointerTo(QPoint(kOutputSize.width(), kOutputSize.height()));
}

bool SwaySession::EndPointerGrab() const {
    return MovePointerAside() && Press() && Release();
}
