// One copy of the game per account, tried with the game itself: copies
// started as processes on one private settings folder.

#include "instance/SingleInstance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>

#include <poll.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

struct FileState {
    QByteArray contents;
    ino_t inode = 0;
    qint64 modifiedNs = 0;
    bool operator==(const FileState&) const = default;
};

FileState StateOf(const QString& path) {
    FileState state;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        state.contents = file.readAll();
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) == 0) {
        state.inode = info.st_ino;
        state.modifiedNs = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    }
    return state;
}

// A hand-made client of a running copy's socket, for sending what the game
// itself never sends.
class RawPeer {
public:
    explicit RawPeer(const QString& path) : fd_(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        const QByteArray encoded = QFile::encodeName(path);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (fd_ < 0 || size_t(encoded.size()) >= sizeof address.sun_path)
            return;
        std::memcpy(address.sun_path, encoded.constData(), size_t(encoded.size()));
        connected_ = ::connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }
    ~RawPeer() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    RawPeer(const RawPeer&) = delete;
    RawPeer& operator=(const RawPeer&) = delete;

    bool IsConnected() const { return connected_; }

    // Fails once the server has closed; that must not end the test.
    void Send(const QByteArray& bytes) { ::send(fd_, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL); }

    // All the server sent until it closed; nothing when it has not closed
    // within timeoutMs.
    std::optional<QByteArray> ReadUntilClosed(int timeoutMs) {
        QByteArray received;
        const QDeadlineTimer deadline(timeoutMs);
        for (;;) {
            pollfd entry{fd_, POLLIN, 0};
            const int ready = ::poll(&entry, 1, int(std::max<qint64>(0, deadline.remainingTime())));
            if (ready < 0 && errno == EINTR)
                continue;
            if (ready <= 0)
                return std::nullopt;
            char chunk[256];
            const ssize_t count = ::read(fd_, chunk, sizeof chunk);
            if (count > 0)
                received.append(chunk, count);
            else if (count == 0 || errno != EINTR)
                return received; // a reset counts as closed too
        }
    }

private:
    int fd_;
    bool connected_ = false;
};

} // namespace

class SingleInstanceTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir home_;
    std::vector<std::unique_ptr<QProcess>> copies_;

    QString ConfigFolder() const { return home_.filePath("config/Oakhollows"); }
    QString SettingsPath() const { return ConfigFolder() + "/Quinarelle.conf"; }
    QString ServerName() const { return SingleInstance::ServerName(ConfigFolder()); }

    // A copy of the game on this test's own home and settings folder, so
    // that tests run side by side never meet.
    QProcess* StartCopy() { return StartCopy(home_.filePath("runtime")); }
    QProcess* StartCopy(const QString& runtimeFolder) {
        return StartCopyWith([&](QProcessEnvironment& env) { env.insert("XDG_RUNTIME_DIR", runtimeFolder); });
    }
    QProcess* StartCopyWith(const std::function<void(QProcessEnvironment&)>& adapt,
                            QProcess::ProcessChannelMode channels = QProcess::ForwardedErrorChannel) {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home_.path());
        env.insert("XDG_CONFIG_HOME", home_.filePath("config"));
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("QT_LOGGING_RULES", "qt.qpa.*=false");
        // The log is read in English, whatever the desktop's language.
        env.insert("LANGUAGE", "en");
        adapt(env);
        process->setProcessEnvironment(env);
        process->setProcessChannelMode(channels);
        process->start(QStringLiteral(QUINARELLE_BINARY), {});
        copies_.push_back(std::move(process));
        return copies_.back().get();
    }

    // Waits until the running copy answers with its window shown.
    static bool AnswersShown(const QString& serverName, int timeoutMs = 20000) {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < timeoutMs) {
            if (SingleInstance::AskToShow(serverName, 500) == "shown")
                return true;
            QTest::qWait(50);
        }
        return false;
    }

    // A runtime folder as the system makes one: private to the user.
    static void MakeRuntimeFolder(const QString& path) {
        QVERIFY(QDir().mkpath(path));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

private slots:
    void initTestCase() {
        QVERIFY(home_.isValid());
        MakeRuntimeFolder(home_.filePath("runtime"));
        // Where the copies keep their lock, for looking at it from here.
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(home_.filePath("runtime")));
    }

    void cleanup() {
        for (auto& copy : copies_) {
            copy->kill();
            copy->waitForFinished(5000);
        }
        copies_.clear();
    }

    // A second start while a copy runs brings that copy's window forward
    // and leaves at once, without touching the settings; the first copy
    // keeps running with its window.
    void secondCopyLeavesTheFirstRunning() {
        QProcess* first = StartCopy();
        QVERIFY(first->waitForStarted());
        QVERIFY(AnswersShown(ServerName()));
        const FileState settings = StateOf(SettingsPath());
        QVERIFY(!settings.contents.isEmpty()); // the first start wrote its values

        QProcess* second = StartCopy();
        QVERIFY(second->waitForFinished(15000));
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second->exitCode(), 0);

        QCOMPARE(first->state(), QProcess::Running);
        QCOMPARE(SingleInstance::AskToShow(ServerName(), 5000), QByteArray("shown"));
        QVERIFY(StateOf(SettingsPath()) == settings);
    }

    // A copy killed outright leaves its lock file behind; the next start
    // sees that the lock's process is gone and runs.
    void lockOfAKilledCopyIsTakenOver() {
        QProcess* first = StartCopy();
        QVERIFY(AnswersShown(ServerName()));
        first->kill();
        QVERIFY(first->waitForFinished(5000));
        QVERIFY(QFile::exists(SingleInstance::LockPath(ConfigFolder())));
        QVERIFY(QFile::exists(ServerName())); // its socket file is left too

        QProcess* next = StartCopy();
        QVERIFY(next->waitForStarted());
        QVERIFY(AnswersShown(ServerName()));
        QCOMPARE(next->state(), QProcess::Running);
    }

    // The socket is a socket file that only its owner may connect to.
    void socketIsTheOwnersOnly() {
        StartCopy();
        QVERIFY(AnswersShown(ServerName()));
        struct stat info {};
        QCOMPARE(::stat(QFile::encodeName(ServerName()).constData(), &info), 0);
        QVERIFY(S_ISSOCK(info.st_mode));
        QCOMPARE(info.st_mode & 0777, mode_t(0600));
    }

    // A peer that sends anything but the request is closed without an
    // answer, one that sends nothing (or half the request and then nothing)
    // is closed in the end, and none of them holds up the next asker; a
    // request that arrives in pieces is answered.
    void oddPeersAreClosedAndTheNextAskerAnswered() {
        StartCopy();
        QVERIFY(AnswersShown(ServerName()));
        struct Case {
            const char* name;
            QByteArray first; // sent before the next asker asks
            QByteArray rest;  // sent after it has its answer
            QByteArray answer;
        };
        const std::vector<Case> cases = {
            {"silent", "", "", ""},
            {"half a request", "sh", "", ""},
            {"another word", "hello\n", "", ""},
            {"more after the word", "show me\n", "", ""},
            {"upper case", "SHOW\n", "", ""},
            {"binary", QByteArray("\0\xff\x01show\n", 8), "", ""},
            {"garbage after a good start", "sh", "\xff\n", ""},
            {"request in pieces", "sh", "ow\n", "shown\n"},
        };
        std::vector<std::unique_ptr<RawPeer>> peers;
        for (const Case& c : cases) {
            peers.push_back(std::make_unique<RawPeer>(ServerName()));
            QVERIFY2(peers.back()->IsConnected(), c.name);
            if (!c.first.isEmpty())
                peers.back()->Send(c.first);
        }
        QCOMPARE(SingleInstance::AskToShow(ServerName(), 5000), QByteArray("shown"));
        for (size_t i = 0; i < cases.size(); ++i) {
            if (!cases[i].rest.isEmpty())
                peers[i]->Send(cases[i].rest);
        }
        for (size_t i = 0; i < cases.size(); ++i) {
            const std::optional<QByteArray> received = peers[i]->ReadUntilClosed(20000);
            QVERIFY2(received.has_value(), cases[i].name);
            QCOMPARE(*received, cases[i].answer);
        }
        QCOMPARE(SingleInstance::AskToShow(ServerName(), 5000), QByteArray("shown"));
    }

    // A second start never waits past its deadline: not for a socket
    // nobody listens on, nor for a copy that takes the connection and then
    // never answers.
    void askerGivesUpAtItsDeadline() {
        const QString path = home_.filePath("runtime/stuck.socket");
        QCOMPARE(SingleInstance::AskToShow(path, 300), QByteArray());

        const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        QVERIFY(listener >= 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray encoded = QFile::encodeName(path);
        std::memcpy(address.sun_path, encoded.constData(), size_t(encoded.size()));
        const bool listening = ::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
                               ::listen(listener, 4) == 0;
        // Connections wait in the backlog, never accepted.
        const QByteArray reply = listening ? SingleInstance::AskToShow(path, 300) : QByteArray();
        ::close(listener);
        ::unlink(encoded.constData());
        QVERIFY(listening);
        QCOMPARE(reply, QByteArray("no answer"));
    }

    // Without a runtime folder of the user's own (XDG_RUNTIME_DIR unset and
    // Qt's stand-in in the temporary folder made by another user, or a link
    // to such a folder), the lock and the socket go to a private folder
    // beside the settings, never to "/" or a shared folder: still one copy.
    // A fallback folder found in a state it must not be used in (readable
    // or writable by others, a file, another user's) is made private or put
    // aside and made anew before the copies use it.
    void noRuntimeFolderFallsBackToAPrivateOne_data() {
        QTest::addColumn<bool>("link");
        QTest::addColumn<QString>("found"); // what is at <settings>/.runtime before
        QTest::newRow("another user's folder") << false << "nothing";
        QTest::newRow("link to another user's folder") << true << "nothing";
        QTest::newRow("fallback of ours, 0755") << false << "0755";
        QTest::newRow("fallback of ours, 0777") << false << "0777";
        QTest::newRow("fallback is a file") << false << "file";
        QTest::newRow("fallback of another user") << false << "other";
    }

    void noRuntimeFolderFallsBackToAPrivateOne() {
        QFETCH(bool, link);
        QFETCH(QString, found);
        if (::geteuid() != 0)
            QSKIP("making a folder owned by another user needs root");
        const QString temp = home_.filePath(link ? "tmp-link" : "tmp-shared");
        const QString shared = home_.filePath("elsewhere");
        QVERIFY(QDir().mkpath(temp));
        const passwd* user = ::getpwuid(::geteuid());
        QVERIFY(user);
        const QString standIn = temp + "/runtime-" + QString::fromLocal8Bit(user->pw_name);
        const QString target = link ? shared : standIn;
        QVERIFY(QDir().mkpath(target));
        QCOMPARE(::chown(QFile::encodeName(target).constData(), 65534, 65534), 0);
        QCOMPARE(::chmod(QFile::encodeName(target).constData(), 0777), 0);
        if (link)
            QVERIFY(QFile::link(target, standIn));

        // This process sees what the copies see, to find their socket.
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        qunsetenv("XDG_RUNTIME_DIR");
        qputenv("TMPDIR", QFile::encodeName(temp));
        auto restore = qScopeGuard([&] {
            qputenv("XDG_RUNTIME_DIR", runtime);
            qunsetenv("TMPDIR");
        });
        QVERIFY(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation).isEmpty());
        QVERIFY(QDir().mkpath(ConfigFolder()));
        const QString own = QFileInfo(ConfigFolder()).canonicalFilePath() + "/.runtime";
        const QByteArray ownPath = QFile::encodeName(own);
        QDir(own).removeRecursively();
        QFile::remove(own);
        for (const QString& aside : QDir(ConfigFolder()).entryList({".runtime.untrusted-*"}, QDir::AllEntries | QDir::Hidden))
            if (!QFile::remove(ConfigFolder() + "/" + aside))
                QDir(ConfigFolder() + "/" + aside).removeRecursively();
        if (found == "0755" || found == "0777" || found == "other") {
            QCOMPARE(::mkdir(ownPath.constData(), 0700), 0);
            QCOMPARE(::chmod(ownPath.constData(), found == "0777" ? 0777 : found == "0755" ? 0755 : 0700), 0);
            if (found == "other")
                QCOMPARE(::chown(ownPath.constData(), 65534, 65534), 0);
        } else if (found == "file") {
            QFile file(own);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QFile::remove(SettingsPath());

        auto environment = [&](QProcessEnvironment& env) {
            env.remove("XDG_RUNTIME_DIR");
            env.insert("TMPDIR", temp);
        };
        QProcess* first = StartCopyWith(environment);
        QVERIFY(first->waitForStarted());
        // Past the guard once its settings are written: only then is the
        // folder looked at from here, so that the game, not this test, has
        // put it right.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(SettingsPath()), 20000);
        const QString server = ServerName();
        QVERIFY2(server.startsWith(own + "/"), qPrintable(server));
        QVERIFY(AnswersShown(server));
        QProcess* second = StartCopyWith(environment);
        QVERIFY(second->waitForFinished(15000));
        QCOMPARE(second->exitCode(), 0);
        QCOMPARE(first->state(), QProcess::Running);

        struct stat info {};
        QCOMPARE(::lstat(QFile::encodeName(own).constData(), &info), 0);
        QVERIFY(S_ISDIR(info.st_mode));
        QCOMPARE(info.st_mode & 0777, mode_t(0700));
        QVERIFY(QFile::exists(SingleInstance::LockPath(ConfigFolder())));
        QVERIFY(SingleInstance::LockPath(ConfigFolder()).startsWith(own + "/"));
        QCOMPARE(info.st_uid, ::geteuid());
        const bool replaced = found == "0777" || found == "file" || found == "other";
        QCOMPARE(QDir(ConfigFolder()).entryList({".runtime.untrusted-*"}, QDir::AllEntries | QDir::Hidden).size(),
                 replaced ? 1 : 0);
        QVERIFY(QDir(target).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
        QVERIFY(QDir("/").entryList({"Quinarelle-*"}, QDir::AllEntries | QDir::Hidden | QDir::System).isEmpty());
    }

    // Something other than a lock file at the lock's path (a pipe would
    // block its reader for good, a folder cannot be taken): the game is not
    // held up, says in a box and the log that it runs without the guard,
    // and leaves that thing alone; a second start does the same.
    void lockPathThatIsNoFile_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("pipe") << "pipe";
        QTest::newRow("folder") << "folder";
    }

    void lockPathThatIsNoFile() {
        QFETCH(QString, kind);
        const QString lock = SingleInstance::LockPath(ConfigFolder());
        const QByteArray native = QFile::encodeName(lock);
        QFile::remove(lock);
        if (kind == "pipe")
            QCOMPARE(::mkfifo(native.constData(), 0600), 0);
        else
            QVERIFY(QDir().mkpath(lock));
        auto removeIt = qScopeGuard([&] {
            cleanup();
            if (!QFile::remove(lock))
                QDir().rmdir(lock);
        });
        struct stat before {};
        QCOMPARE(::lstat(native.constData(), &before), 0);
        QFile::remove(SettingsPath());

        std::vector<QProcess*> started;
        for (int copy = 0; copy < 2; ++copy) {
            QProcess* game = StartCopyWith(
                [&](QProcessEnvironment& env) { env.insert("XDG_RUNTIME_DIR", home_.filePath("runtime")); },
                QProcess::SeparateChannels);
            QVERIFY(game->waitForStarted());
            QByteArray log;
            QTRY_VERIFY_WITH_TIMEOUT((log += game->readAllStandardError()).contains("cannot make sure that only one "
                                                                                      "copy"),
                                     20000);
            QVERIFY2(log.contains(native + " is a " + (kind == "pipe" ? "pipe" : "folder")), log.constData());
            started.push_back(game);
        }
        QVERIFY(QFile::exists(SettingsPath()));
        for (QProcess* game : started)
            QCOMPARE(game->state(), QProcess::Running);
        struct stat after {};
        QCOMPARE(::lstat(native.constData(), &after), 0);
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_mode, before.st_mode);
    }

    // The settings folder reached through a link is the same folder: a
    // copy started on the link finds the running one.
    void settingsFolderThroughALinkIsOneCopy() {
        const QString link = home_.filePath("config-link");
        QVERIFY(QDir().mkpath(home_.filePath("config")));
        QVERIFY(QFile::link(home_.filePath("config"), link));
        QProcess* first = StartCopy();
        QVERIFY(first->waitForStarted());
        QVERIFY(AnswersShown(ServerName()));
        QCOMPARE(SingleInstance::ServerName(link + "/Oakhollows"), ServerName());

        QProcess* second = StartCopyWith([&](QProcessEnvironment& env) {
            env.insert("XDG_RUNTIME_DIR", home_.filePath("runtime"));
            env.insert("XDG_CONFIG_HOME", link);
        });
        QVERIFY(second->waitForFinished(15000));
        QCOMPARE(second->exitCode(), 0);
        QCOMPARE(first->state(), QProcess::Running);
    }

    // A flood of idle local connections: the copy serves a few at a time
    // and closes the rest at once, so its descriptors stay few (its store
    // can still open its file) and it still answers the next start.
    void floodOfConnectionsLeavesTheGameAnswering() {
        QProcess* game = StartCopy();
        QVERIFY(game->waitForStarted());
        QVERIFY(AnswersShown(ServerName()));
        std::vector<std::unique_ptr<RawPeer>> flood;
        for (int i = 0; i < 1000; ++i) {
            flood.push_back(std::make_unique<RawPeer>(ServerName()));
            QVERIFY(flood.back()->IsConnected());
        }
        const QString descriptors = QStringLiteral("/proc/%1/fd").arg(game->processId());
        const int open = int(QDir(descriptors).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size());
        QVERIFY2(open < 100, qPrintable(QString::number(open)));
        QCOMPARE(SingleInstance::AskToShow(ServerName(), 10000), QByteArray("shown"));
        QCOMPARE(game->state(), QProcess::Running);
    }

    // A runtime folder so deep that the socket's path does not fit a socket
    // address: the first copy runs holding the lock, without a socket and
    // without a file at a shortened path; a second start finds nobody to
    // ask, leaves the running copy alone and ends.
    void socketPathTooLongRunsLockedWithoutSocket() {
        const QString runtime = home_.filePath("runtime-" + QString(90, QLatin1Char('x')));
        MakeRuntimeFolder(runtime);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
        const QString lockName = QFileInfo(SingleInstance::LockPath(ConfigFolder())).fileName();
        QVERIFY(size_t(QFile::encodeName(SingleInstance::ServerName(ConfigFolder())).size()) >= sizeof(sockaddr_un::sun_path));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(home_.filePath("runtime")));

        QProcess* first = StartCopy(runtime);
        QVERIFY(first->waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(runtime + "/" + lockName), 20000);

        QProcess* second = StartCopy(runtime);
        QVERIFY(second->waitForFinished(15000));
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second->exitCode(), 0);
        QCOMPARE(first->state(), QProcess::Running);
        QCOMPARE(QDir(runtime).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{lockName});
    }
};

QTEST_GUILESS_MAIN(SingleInstanceTest)
#include "tst_SingleInstance.moc"
