// What the store does when the system gets in its way: a save that fails
// leaves the store as it was, says why, and goes with the next save (in the
// file and in the registry); a kill at any moment leaves one whole save of
// the file; nothing beside the file (a lock path, a huge file) holds the
// game up.

#include "ActingUser.h"
#include "ScratchStore.h"
#include "game/GameSession.h"
#include "game/HighScoreTable.h"
#include "persistence/SettingsFile.h"
#include "persistence/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QRandomGenerator>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <chrono>
#include <cstdio>
#include <csignal>
#include <functional>
#include <thread>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sched.h>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

using quinarelle::GameSession;

namespace {

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteContents(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

#ifndef Q_OS_WIN
QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}
#endif

std::vector<SettingsStore::Value> Counters(int all, int win) {
    return {SettingsStore::Integer("GameAll", all), SettingsStore::Integer("GameWin", win)};
}

// A store that a test can keep from saving and let save again: a file in
// a folder made read-only (the test acting as an unprivileged user, for
// whom permissions hold), or a registry key below a key made volatile.
struct Blockable {
#ifdef Q_OS_WIN
    explicit Blockable(const QString&) {}
    bool Ready() const { return true; }
    bool Block() const { return scratch.BlockSubkeys(); }
    bool Unblock() const { return scratch.Unblock(); }
    // Whether a blocked key really takes no value (some registries create
    // lasting keys below volatile ones).
    bool Holds() const {
        QSettings probe(path, QSettings::NativeFormat);
        probe.setValue("Probe", 1);
        return probe.status() != QSettings::NoError;
    }
    ScratchStore scratch;
    const QString path = scratch.Location() + "\\Quinarelle";
    const QString cause = "the registry key cannot be created or written";
#else
    explicit Blockable(const QString& in) : folder(in), user(in) {}
    bool Ready() const { return user.Ready(); }
    bool Block() const { return QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner); }
    bool Unblock() const {
        return QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    bool Holds() const { return true; }
    const QString folder;
    const QString path = folder + "/Quinarelle.conf";
    const QString cause = "the folder " + folder + " cannot be written";
    ActingUser user;
#endif
};

} // namespace

class StoreFailuresTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    QStringList errors_;
    int folders_ = 0;

    QString NewFolder() {
        const QString folder = dir_.filePath(QStringLiteral("f%1").arg(++folders_));
        QDir().mkpath(folder);
        return folder;
    }
    void Watch(SettingsStore& store) {
        store.SetErrorReporter([this](const QString& message) { errors_ << message; });
    }
    // The values held, from the file or (a key's path) the registry.
    static SettingsFile::Contents Read(const QString& path) {
        if (path.startsWith("HKEY_")) {
            SettingsFile::Contents contents;
            QSettings key(path, QSettings::NativeFormat);
            for (const QString& name : key.childKeys())
                contents.values.insert(name, key.value(name));
            return contents;
        }
        const SettingsFile::Read read = SettingsFile::ReadIni(path);
        return read.fault ? SettingsFile::Contents{} : read.contents;
    }
    static int Stored(const QString& path, const QString& name) {
        return Read(path).values.value(name).toInt();
    }

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(dir_.isValid());
        // An unprivileged user acting in the folders below must reach them.
        QVERIFY(QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                       QFile::ExeGroup | QFile::ExeOther));
    }
    void init() { errors_.clear(); }

    // A store that cannot be written during play, then can again: every
    // failed save is reported with its cause and leaves the store as it
    // was; the first save that works stores everything the game holds (the
    // record made meanwhile too). The file's folder is made read-only; in
    // the registry the key's parent is made volatile, below which no lasting
    // key can be created (it is emptied on the way, so only the values
    // saved after it come back).
    void failedWritesThenRecovery() {
        Blockable blockable(NewFolder());
        if (!blockable.Ready())
            QSKIP("cannot act as an unprivileged user, so a folder cannot be made read-only");
        const QString& path = blockable.path;
        const QString& cause = blockable.cause;
#ifndef Q_OS_WIN
        const QString& folder = blockable.folder;
#endif
        SettingsStore store(path);
        Watch(store);
        GameSession session;
        QVERIFY(store.Load(session));
#ifndef Q_OS_WIN
        const QByteArray first = Contents(path);
#endif

        QVERIFY(blockable.Block());
        if (!blockable.Holds())
            QSKIP("this registry creates lasting keys below volatile ones, so a save cannot be made to fail");
        QVERIFY(!store.Write(Counters(1, 1)));
        session.Scores.Player[1] = "Ann";
        session.Scores.Score[1] = 9;
        QVERIFY(!store.WriteHighScore(session.Scores, 1));
        QVERIFY(!store.Write(Counters(2, 1)));
        QCOMPARE(errors_.size(), 3);
        for (const QString& error : errors_) {
            QVERIFY2(error.contains(cause) && error.contains(QDir::toNativeSeparators(path)) &&
                         error.contains("tries again") && !error.contains("Nothing will be saved") &&
                         !error.contains("cannot be read"),
                     qPrintable(error));
        }
#ifdef Q_OS_WIN
        QVERIFY(ScratchStore::KeyContents(blockable.scratch.Location()).isEmpty());
#else
        QCOMPARE(Contents(path), first);
        QCOMPARE(Entries(folder), QStringList({"Quinarelle.conf"}));
#endif

        QVERIFY(blockable.Unblock());
        QVERIFY(store.Write(Counters(5, 4)));
        QCOMPARE(Stored(path, "GameAll"), 5);
        QCOMPARE(Stored(path, "GameWin"), 4);
        QCOMPARE(Read(path).values.value("Player1").toString(), QStringLiteral("Ann"));
        QCOMPARE(Stored(path, "Score1"), 9);
#ifndef Q_OS_WIN
        QCOMPARE(Entries(folder), QStringList({"Quinarelle.conf"}));
#endif
        QCOMPARE(errors_.size(), 3);
    }

    // Sequences of records, failed saves (the store blocked as above), High
    // Scores opened (which sorts the table in memory, turning entries of
    // equal moves), recoveries and lost games, made as the game makes them:
    // after the last save worked, the stored table holds the entries the
    // game shows, each once, and the counters the game counted; so does the
    // next start. Steps: "R<name> <moves>" a won record, "H" High Scores
    // opened, "L" a game lost, "O" the Options confirmed, "-" the store
    // blocked, "+" unblocked.
    void savesAfterFailuresStoreTheGameState_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("two records while blocked, then a lost game")
            << QStringList{"ROne 7", "RTwo 7", "-", "H", "RThree 7", "RFour 7", "+", "L"};
        QTest::newRow("three of equal moves, two more while blocked, then Options")
            << QStringList{"RAnn 9", "RBob 9", "RCid 9", "-", "H", "RDan 9", "H", "REve 9", "+", "O"};
        QTest::newRow("record, blocked record, sorts, lost game")
            << QStringList{"ROne 7", "-", "RTwo 7", "H", "H", "RThree 8", "+", "L"};
        QTest::newRow("blocked records, recovered by Options")
            << QStringList{"-", "RAnn 50", "H", "RBob 40", "H", "RCid 50", "+", "O"};
        QTest::newRow("blocked record, recovered by a record")
            << QStringList{"-", "RAnn 7", "H", "RBob 7", "+", "H", "RCid 7"};
        QTest::newRow("two cycles")
            << QStringList{"RAnn 7", "-", "RBob 7", "+", "L", "-", "H", "RCid 7", "H", "RDan 6", "L", "+", "H", "L"};
    }

    void savesAfterFailuresStoreTheGameState() {
        QFETCH(QStringList, steps);
        Blockable blockable(NewFolder());
        if (!blockable.Ready())
            QSKIP("cannot act as an unprivileged user, so a folder cannot be made read-only");
        const QString& path = blockable.path;
        SettingsStore store(path);
        Watch(store);
        GameSession session;
        QVERIFY(store.Load(session));
        quinarelle::SortHighScores(session.Scores);
        auto& table = session.Scores;
        bool blocked = false;
        for (const QString& step : steps) {
            if (step == "-") {
                QVERIFY(blockable.Block());
                blocked = true;
                if (!blockable.Holds())
                    QSKIP("this registry creates lasting keys below volatile ones, so a save cannot be made to fail");
            } else if (step == "+") {
                QVERIFY(blockable.Unblock());
                blocked = false;
            } else if (step == "H") {
                quinarelle::SortHighScores(table);
            } else if (step == "L") {
                ++session.GameAll;
                QCOMPARE(store.Write(Counters(session.GameAll, session.GameWin)), !blocked);
            } else if (step == "O") {
                session.NField = 2;
                QCOMPARE(store.Write({SettingsStore::Integer("NField", 2), SettingsStore::Integer("NPair", 1),
                                      SettingsStore::Bool("HumanFirst", true)}),
                         !blocked);
            } else {
                const QStringList record = step.mid(1).split(' ');
                const auto moves = std::uint16_t(record[1].toInt());
                ++session.GameAll;
                ++session.GameWin;
                // The win's check for a record sorts, and so does the High
                // Scores dialog that then opens to take the name.
                quinarelle::SortHighScores(table);
                quinarelle::SortHighScores(table);
                const int rank = quinarelle::FindRecordRank(table, moves);
                QVERIFY2(rank > 0, qPrintable(step));
                table.Player[rank] = record[0].toStdString();
                table.Score[rank] = moves;
                QCOMPARE(store.WriteHighScore(table, rank), !blocked);
                QCOMPARE(store.Write(Counters(session.GameAll, session.GameWin)), !blocked);
            }
        }
        // The entries as the game shows them: ordered by moves, equal moves
        // in any order (each sort turns them).
        auto entries = [](const quinarelle::HighScoreTable& held) {
            QStringList list;
            for (int r = 1; r <= quinarelle::HighScoreTable::Ranks; ++r)
                list << QStringLiteral("%1 %2").arg(held.Score[r], 3).arg(QString::fromStdString(held.Player[r]));
            list.sort();
            return list;
        };
        const SettingsFile::Contents stored = Read(path);
        quinarelle::HighScoreTable fromStore;
        for (int r = 1; r <= quinarelle::HighScoreTable::Ranks; ++r) {
            fromStore.Player[r] = stored.values.value(QStringLiteral("Player%1").arg(r)).toString().toStdString();
            fromStore.Score[r] = stored.values.value(QStringLiteral("Score%1").arg(r)).toInt();
        }
        QCOMPARE(entries(fromStore), entries(table));
        QCOMPARE(Stored(path, "GameAll"), session.GameAll);
        QCOMPARE(Stored(path, "GameWin"), session.GameWin);
        if (steps.contains("O")) // a blocked registry key comes back with what was saved after
            QCOMPARE(Stored(path, "NField"), session.NField);

        GameSession next;
        SettingsStore later(path);
        Watch(later);
        QVERIFY(later.Load(next));
        QCOMPARE(entries(next.Scores), entries(table));
    }

    // A hand edit during play that the store refuses: the saves that meet
    // it are reported once and leave the file byte for byte as edited; put
    // right, the next save stores the counters of this run.
    void refusedEditDuringPlay() {
        SKIP_WITHOUT_FILE("the edit is an INI line that a save would change");
        const QString path = NewFolder() + "/Quinarelle.conf";
        SettingsStore store(path);
        Watch(store);
        GameSession session;
        QVERIFY(store.Load(session));
        QVERIFY(store.Write(Counters(5, 4)));

        const QByteArray edited = QByteArray(Contents(path))
                                      .replace("GameAll=5", "GameAll=3")
                                      .replace("Player3=NoName", "Player3=\"Hand edited\"");
        QVERIFY(WriteContents(path, edited));
        QVERIFY(!store.Write(Counters(6, 5)));
        QVERIFY(!store.Write(Counters(7, 5)));
        QCOMPARE(errors_.size(), 1);
        QVERIFY2(errors_.last().contains("\"Player3\"") && errors_.last().contains("left as it is") &&
                     !errors_.last().contains("Nothing will be saved"),
                 qPrintable(errors_.last()));
        QCOMPARE(Contents(path), edited);

        QVERIFY(WriteContents(path, QByteArray(edited).replace("\"Hand edited\"", "Hand edited")));
        QVERIFY(store.Write(Counters(8, 6)));
        QCOMPARE(Stored(path, "GameAll"), 8);
        QCOMPARE(Stored(path, "GameWin"), 6);
        QCOMPARE(Read(path).values.value("Player3").toString(), QStringLiteral("Hand edited"));
    }

    // Each cause the system gives is named in the box; the file is left as
    // it was, no temporary file stays, and the next save stores the whole
    // state once the cause is gone.
    void failureCauses_data() {
        QTest::addColumn<QString>("cause");
        QTest::addColumn<QString>("reason");
        QTest::newRow("disk full") << "disk full" << "the disk is full";
        QTest::newRow("no descriptors") << "descriptors" << "too many files are open";
        QTest::newRow("file size limit") << "size limit" << "larger than the system allows";
    }

    void failureCauses() {
        SKIP_WITHOUT_FILE("a full disk, a file size limit and a lack of descriptors are met by files");
#ifndef Q_OS_WIN
        QFETCH(QString, cause);
        QFETCH(QString, reason);
        QString folder = NewFolder();
        bool mounted = false;
        if (cause == "disk full") {
            if (::mount("quinarelle-test", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=64k") != 0)
                QSKIP("no small file system can be mounted here (needs root)");
            mounted = true;
        }
        auto unmount = qScopeGuard([&] {
            if (mounted)
                ::umount2(QFile::encodeName(folder).constData(), MNT_DETACH);
        });
        const QString path = folder + "/Quinarelle.conf";
        SettingsStore store(path);
        Watch(store);
        GameSession session;
        QVERIFY(store.Load(session));
        QVERIFY(store.Write(Counters(1, 0)));
        const QByteArray before = Contents(path);

        std::function<void()> undo;
        if (cause == "disk full") {
            QFile filler(folder + "/filler");
            QVERIFY(filler.open(QIODevice::WriteOnly));
            const QByteArray block(4096, 'x');
            while (filler.write(block) == block.size() && filler.flush()) {
            }
            filler.close();
            undo = [folder] { QFile::remove(folder + "/filler"); };
        } else if (cause == "descriptors") {
            rlimit saved{};
            QCOMPARE(::getrlimit(RLIMIT_NOFILE, &saved), 0);
            const int lowest = ::open("/dev/null", O_RDONLY);
            QVERIFY(lowest >= 0);
            ::close(lowest);
            rlimit low = saved;
            low.rlim_cur = rlim_t(lowest);
            QCOMPARE(::setrlimit(RLIMIT_NOFILE, &low), 0);
            undo = [saved] { ::setrlimit(RLIMIT_NOFILE, &saved); };
        } else {
            rlimit saved{};
            QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
            ::signal(SIGXFSZ, SIG_IGN);
            rlimit low = saved;
            low.rlim_cur = 16;
            QCOMPARE(::setrlimit(RLIMIT_FSIZE, &low), 0);
            undo = [saved] { ::setrlimit(RLIMIT_FSIZE, &saved); };
        }
        const bool counted = store.Write(Counters(2, 1));
        session.Scores.Player[2] = "Bo";
        const bool recorded = store.WriteRegString("Player2", "Bo");
        undo();

        QVERIFY(!counted);
        QVERIFY(!recorded);
        QVERIFY(!errors_.isEmpty());
        QVERIFY2(errors_[0].contains(reason) && errors_[0].contains("\"GameAll\" and \"GameWin\"") &&
                     !errors_[0].contains("Nothing will be saved"),
                 qPrintable(errors_.join('\n')));
        QCOMPARE(Contents(path), before);
        QCOMPARE(Entries(folder), QStringList({"Quinarelle.conf"}));

        QVERIFY(store.Write(Counters(3, 1)));
        QCOMPARE(Stored(path, "GameAll"), 3);
        QCOMPARE(Stored(path, "GameWin"), 1);
        QCOMPARE(Read(path).values.value("Player2").toString(), QStringLiteral("Bo"));
#endif
    }

    // Whatever sits at "<settings>.lock" (where QSettings would wait on a
    // lock), the store neither waits on it nor touches it.
    void lockPathIsNotUsed_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("pipe") << "pipe";
        QTest::newRow("folder") << "folder";
        QTest::newRow("dangling link") << "link";
        QTest::newRow("garbage file") << "garbage";
    }

    void lockPathIsNotUsed() {
        SKIP_WITHOUT_FILE("the lock path is a file's");
#ifndef Q_OS_WIN
        QFETCH(QString, kind);
        const QString folder = NewFolder();
        const QString path = folder + "/Quinarelle.conf";
        const QString lock = path + ".lock";
        const QByteArray native = QFile::encodeName(lock);
        if (kind == "pipe")
            QCOMPARE(::mkfifo(native.constData(), 0600), 0);
        else if (kind == "folder")
            QVERIFY(QDir().mkpath(lock));
        else if (kind == "link")
            QVERIFY(QFile::link(folder + "/nowhere", lock));
        else
            QVERIFY(WriteContents(lock, "not a lock\n"));
        struct stat before {};
        QCOMPARE(::lstat(native.constData(), &before), 0);

        SettingsStore store(path);
        Watch(store);
        GameSession session;
        QVERIFY(store.Load(session));
        QVERIFY(store.Write(Counters(4, 2)));
        QVERIFY(store.WriteHighScore(session.Scores, 1));
        QVERIFY2(errors_.isEmpty(), qPrintable(errors_.join('\n')));
        QCOMPARE(Stored(path, "GameAll"), 4);

        struct stat after {};
        QCOMPARE(::lstat(native.constData(), &after), 0);
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
        QCOMPARE(Entries(folder).size(), 2);
#endif
    }

    // Whatever lies at the organization-wide settings files (the user's
    // <config>/Oakhollows.conf and the system's, /etc/xdg/Oakhollows.conf)
    // is never opened: a pipe would block the start for good, a huge file
    // would be read whole. A copy of the store starts and saves in a child
    // process, on a private config folder and, for the system's file, a
    // private folder mounted over the system's settings folder in a mount
    // namespace of its own; it must finish at once, without growing, without
    // an open of the file seen by inotify and with the obstacle unchanged.
    void organizationFilesAreNotOpened_data() {
        QTest::addColumn<bool>("system");
        QTest::addColumn<QString>("kind");
        for (const bool system : {false, true}) {
            const char* where = system ? "system" : "user";
            for (const char* kind : {"pipe", "folder", "1 GB file", "dangling link"})
                QTest::addRow("%s %s", where, kind) << system << QString(kind);
        }
    }

    void organizationFilesAreNotOpened() {
        SKIP_WITHOUT_FILE("the organization-wide files are INI files beside the game's");
#ifndef Q_OS_WIN
        QFETCH(bool, system);
        QFETCH(QString, kind);
        const QString config = NewFolder();
        const QString systemFolder = NewFolder();
        const QString settingsPath = QLibraryInfo::path(QLibraryInfo::SettingsPath);
        if (system && !QFileInfo(settingsPath).isDir())
            QSKIP("this Qt has no system settings folder");
        const QString folder = system ? systemFolder : config;
        const QString obstacle = folder + "/Oakhollows.conf";
        const QByteArray native = QFile::encodeName(obstacle);
        if (kind == "pipe") {
            QCOMPARE(::mkfifo(native.constData(), 0644), 0);
        } else if (kind == "folder") {
            QVERIFY(QDir().mkpath(obstacle));
        } else if (kind == "1 GB file") {
            QFile huge(obstacle);
            QVERIFY(huge.open(QIODevice::WriteOnly));
            QVERIFY(huge.resize(qint64(1) << 30)); // sparse: no disk taken
        } else {
            QVERIFY(QFile::link(folder + "/nowhere.conf", obstacle));
        }
        struct stat before {};
        QCOMPARE(::lstat(native.constData(), &before), 0);
        const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        QVERIFY(watch >= 0);
        auto closeWatch = qScopeGuard([watch] { ::close(watch); });
        QVERIFY(::inotify_add_watch(watch, QFile::encodeName(folder).constData(), IN_OPEN | IN_ACCESS) >= 0);

        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            if (system && (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                           ::mount(QFile::encodeName(systemFolder).constData(),
                                   QFile::encodeName(settingsPath).constData(), nullptr, MS_BIND, nullptr) != 0))
                ::_exit(77);
            QStandardPaths::setTestModeEnabled(false);
            qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
            SettingsStore store;
            store.SetErrorReporter([](const QString&) { ::_exit(3); });
            GameSession session;
            const bool ok = store.Location() == config + "/Oakhollows/Quinarelle.conf" && store.Load(session) &&
                            store.Write(Counters(4, 1));
            ::_exit(ok ? 0 : 1);
        }
        int status = 0;
        rusage usage {};
        QDeadlineTimer deadline(20000);
        pid_t ended = 0;
        while ((ended = ::wait4(child, &status, WNOHANG, &usage)) == 0 && !deadline.hasExpired())
            QThread::msleep(10);
        if (ended == 0) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            QFAIL("the store's start did not finish within 20 s");
        }
        if (WIFEXITED(status) && WEXITSTATUS(status) == 77)
            QSKIP("no private mount namespace here (needs root) to put a file at the system's settings path");
        QVERIFY2(WIFEXITED(status) && WEXITSTATUS(status) == 0,
                 qPrintable(QStringLiteral("the store's start failed: status %1").arg(status)));
        QVERIFY2(usage.ru_maxrss < 200 * 1024, qPrintable(QStringLiteral("%1 KiB used").arg(usage.ru_maxrss)));

        QStringList opened;
        alignas(inotify_event) char events[8192];
        for (ssize_t count; (count = ::read(watch, events, sizeof events)) > 0;) {
            for (char* at = events; at < events + count;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                if (event->len > 0 && QByteArray(event->name) == "Oakhollows.conf")
                    opened << QString::number(event->mask, 16);
                at += sizeof(inotify_event) + event->len;
            }
        }
        QVERIFY2(opened.isEmpty(), qPrintable("opened or read: " + opened.join(' ')));
        struct stat after {};
        QCOMPARE(::lstat(native.constData(), &after), 0);
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_size, before.st_size);
        QVERIFY(!QFileInfo::exists(folder + "/nowhere.conf"));
        QCOMPARE(Stored(config + "/Oakhollows/Quinarelle.conf", "GameAll"), 4);
#endif
    }

    // A file over the size cap is refused without being read, one over the
    // line cap before any line is parsed; by the load and by a store that
    // meets it during play; and it is never rewritten.
    void oversizedFileIsRefused_data() {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<int>("lines"); // 0: as many as fill the size
        QTest::addColumn<QString>("reason");
        QTest::newRow("just over") << SettingsFile::kMaxFileSize + 1 << 0 << "too large";
        QTest::newRow("11 MB") << qint64(11) * 1000 * 1000 << 0 << "too large";
        QTest::newRow("a line too many") << qint64(8000) << int(SettingsFile::kMaxLines + 1) << "lines, more than";
    }

    void oversizedFileIsRefused() {
        SKIP_WITHOUT_FILE("the size and line caps are the settings file's");
        QFETCH(qint64, size);
        QFETCH(int, lines);
        QFETCH(QString, reason);
        const QString path = NewFolder() + "/Quinarelle.conf";
        // Valid settings lines all the way: only the size is wrong.
        QByteArray text = "[General]\nGameAll=3\n";
        for (int i = 0; lines ? text.count('\n') < lines : text.size() < size; ++i)
            text += "Extra" + QByteArray::number(i) + "=value\n";
        if (!lines) {
            text.truncate(size - 1);
            text += '\n';
        }
        QVERIFY(WriteContents(path, text));

        GameSession session;
        SettingsStore store(path);
        Watch(store);
        QVERIFY(!store.Load(session));
        QCOMPARE(errors_.size(), 1);
        QVERIFY2(errors_[0].contains(reason) && errors_[0].contains(path), qPrintable(errors_[0]));
        QCOMPARE(session.GameAll, 0);

        SettingsStore playing(path);
        Watch(playing);
        QVERIFY(!playing.Write(Counters(1, 1)));
        QCOMPARE(errors_.size(), 2);
        QVERIFY2(errors_[1].contains(reason) && errors_[1].contains("left as it is"), qPrintable(errors_[1]));
        QCOMPARE(Contents(path), text);
    }

    // A save never makes a file that the next start refuses: one that
    // would pass the line or the size cap is not written, is reported once
    // (a record of the same game says nothing more) and the file stays as
    // it was; the start-up's completion keeps the same caps. Whatever is
    // left in the file, the next start reads it.
    void savesKeepTheReadCaps_data() {
        QTest::addColumn<QString>("shape");
        QTest::addColumn<bool>("complete"); // the file holds all 18 values
        QTest::addColumn<bool>("fits");     // the counted game's save fits
        QTest::newRow("256 lines with every value") << "lines" << true << true;
        QTest::newRow("256 lines, values missing") << "lines" << false << false;
        QTest::newRow("at the size cap, 9 games become 10") << "size" << true << false;
        QTest::newRow("two bytes under the size cap, 9 games become 10") << "under size" << true << true;
    }

    void savesKeepTheReadCaps() {
        SKIP_WITHOUT_FILE("the caps are the settings file's");
        QFETCH(QString, shape);
        QFETCH(bool, complete);
        QFETCH(bool, fits);
        const QString path = NewFolder() + "/Quinarelle.conf";
        QMap<QString, QByteArray> texts;
        {
            SettingsStore first(path);
            GameSession session;
            QVERIFY(first.Load(session));
            QVERIFY(first.Write(Counters(9, 9)));
            texts = Read(path).texts;
        }
        if (!complete)
            for (const char* name : {"GameAll", "GameWin", "Player5", "Score5"})
                texts.remove(name);
        if (shape == "lines") {
            for (int i = 0; SettingsFile::LineCount(SettingsFile::Compose(texts)) < SettingsFile::kMaxLines; ++i)
                texts.insert(QStringLiteral("Extra%1").arg(i, 3, 10, QLatin1Char('0')), "x");
        } else {
            const qint64 size = SettingsFile::kMaxFileSize - (shape == "size" ? 0 : 2);
            texts.insert("Extra", "");
            texts["Extra"] = QByteArray(size - SettingsFile::Compose(texts).size(), 'x');
        }
        const QByteArray file = SettingsFile::Compose(texts);
        QVERIFY(WriteContents(path, file));
        QVERIFY(!SettingsFile::ReadIni(path).fault);

        SettingsStore store(path);
        Watch(store);
        GameSession session;
        QCOMPARE(store.Load(session), complete);
        if (!complete) {
            QCOMPARE(errors_.size(), 1);
            QVERIFY2(errors_[0].contains("cannot be completed") && errors_[0].contains("256 lines") &&
                         errors_[0].contains("corrected or removed"),
                     qPrintable(errors_[0]));
        } else {
            QVERIFY2(errors_.isEmpty(), qPrintable(errors_.join('\n')));
            // A byte shorter than the entry it replaces (NoName 60): with
            // counters that did not fit, it does not either.
            session.Scores.Player[1] = "Quicky";
            session.Scores.Score[1] = 5;
            QCOMPARE(store.Write(Counters(10, 10)), fits);
            QCOMPARE(store.WriteHighScore(session.Scores, 1), fits);
            QCOMPARE(errors_.size(), fits ? 0 : 1);
            if (!fits)
                QVERIFY2(errors_[0].contains("larger than the") && errors_[0].contains("left as it is"),
                         qPrintable(errors_[0]));
        }
        if (!fits)
            QCOMPARE(Contents(path), file);
        else if (complete)
            QCOMPARE(Stored(path, "GameAll"), 10);

        const SettingsFile::Read next = SettingsFile::ReadIni(path);
        QVERIFY2(!next.fault, qPrintable(next.fault ? next.fault->reason : QString()));
    }

    // Temporary files that a save of an earlier run left (killed between
    // creating and renaming one) go at the next save: those of this user,
    // named <file>.XXXXXX, older than the store's start. Anything else by
    // a similar name stays, and so does a newer one, which may be another
    // copy's save under way.
    void leftoverTemporariesAreRemoved() {
        SKIP_WITHOUT_FILE("temporary files are the settings file's");
#ifndef Q_OS_WIN
        const QString folder = NewFolder();
        const QString path = folder + "/Quinarelle.conf";
        const QDateTime earlier = QDateTime::currentDateTime().addSecs(-3600);
        auto leave = [&](const QString& name, const QDateTime& when) {
            QFile file(folder + "/" + name);
            return file.open(QIODevice::WriteOnly) && file.write("[General]\nGameAll=1\n") > 0 && file.flush() &&
                   file.setFileTime(when, QFileDevice::FileModificationTime);
        };
        const QStringList kept = {"Quinarelle.conf.Ab3xY", "Quinarelle.conf.Ab3xY9z", "Quinarelle.conf.Ab_xY9",
                                  "Other.conf.Ab3xY9", "Quinarelle.conf.Fresh1"};
        QVERIFY(leave("Quinarelle.conf.Ab3xY9", earlier));
        QVERIFY(leave("Quinarelle.conf.q8ZZ01", earlier));
        for (const QString& name : kept.mid(0, 4))
            QVERIFY(leave(name, earlier));
        QVERIFY(QDir().mkpath(folder + "/Quinarelle.conf.Dir001"));
        QVERIFY(QFile::link(folder + "/Other.conf.Ab3xY9", folder + "/Quinarelle.conf.Link01"));
        const bool root = ::geteuid() == 0;
        if (root) {
            QVERIFY(leave("Quinarelle.conf.Other1", earlier));
            QCOMPARE(::chown(QFile::encodeName(folder + "/Quinarelle.conf.Other1").constData(), 65534, 65534), 0);
        }

        SettingsStore store(path);
        Watch(store);
        QVERIFY(leave("Quinarelle.conf.Fresh1", QDateTime::currentDateTime().addSecs(60)));
        GameSession session;
        QVERIFY(store.Load(session));
        QVERIFY(store.Write(Counters(2, 1)));
        QVERIFY2(errors_.isEmpty(), qPrintable(errors_.join('\n')));

        QStringList expected = kept + QStringList{"Quinarelle.conf", "Quinarelle.conf.Dir001", "Quinarelle.conf.Link01"};
        if (root)
            expected << "Quinarelle.conf.Other1";
        expected.sort();
        QCOMPARE(Entries(folder), expected);
#endif
    }

    // The box says what failed: a read-only file is the file, not its
    // folder; and what came from the file is shown with its control
    // characters (a NUL) as escapes, never as raw characters.
    void boxesNameWhatFailed_data() {
        QTest::addColumn<QByteArray>("contents"); // empty: a read-only file
        QTest::addColumn<QString>("shown");
        QTest::newRow("read-only file") << QByteArray() << "the file is read-only";
        QTest::newRow("NUL in a line") << QByteArray("[General]\nPlayer1=Ann\0Bo\n", 24) << "\"Ann\\0Bo\"";
        QTest::newRow("NUL in a number") << QByteArray("[General]\nNField=@String(1\\0x)\n") << "\"1\\0x\"";
        QTest::newRow("tab in a line") << QByteArray("[General]\nPlayer1=Ann\tBo\n") << "\"Ann\\x09Bo\"";
    }

    void boxesNameWhatFailed() {
        SKIP_WITHOUT_FILE("a file's permissions and bytes");
#ifndef Q_OS_WIN
        QFETCH(QByteArray, contents);
        QFETCH(QString, shown);
        const QString folder = NewFolder();
        const QString path = folder + "/Quinarelle.conf";
        auto acceptable = [&](const QStringList& errors) {
            return errors.size() == 1 && errors[0].contains(shown) && !errors[0].contains("folder") &&
                   !errors[0].contains(QChar(0)) && !errors[0].contains(QChar(9));
        };
        if (contents.isEmpty()) {
            // Permissions do not hold for root, and the file checks ask for
            // the real user, so the store runs in a child that is nobody
            // for good.
            const bool root = ::geteuid() == 0;
            if (root && ::chown(QFile::encodeName(folder).constData(), 65534, 65534) != 0)
                QSKIP("cannot hand a folder to an unprivileged user");
            const pid_t child = ::fork();
            QVERIFY(child >= 0);
            if (child == 0) {
                if (root && (::setgid(65534) != 0 || ::setuid(65534) != 0))
                    ::_exit(77);
                SettingsStore store(path);
                QStringList errors;
                store.SetErrorReporter([&](const QString& message) { errors << message; });
                GameSession session;
                if (!store.Load(session) || !QFile::setPermissions(path, QFile::ReadOwner) ||
                    store.Write(Counters(1, 1)))
                    ::_exit(2);
                std::fprintf(stderr, "%s\n", qPrintable(errors.join('\n')));
                ::_exit(acceptable(errors) ? 0 : 1);
            }
            int status = 0;
            QCOMPARE(::waitpid(child, &status, 0), child);
            if (WIFEXITED(status) && WEXITSTATUS(status) == 77)
                QSKIP("cannot become an unprivileged user");
            QVERIFY2(WIFEXITED(status) && WEXITSTATUS(status) == 0,
                     qPrintable(QStringLiteral("the child reported status %1 (its message above)").arg(status)));
            return;
        }
        QVERIFY(WriteContents(path, contents));
        SettingsStore store(path);
        Watch(store);
        GameSession session;
        QVERIFY(!store.Load(session));
        QVERIFY2(acceptable(errors_), qPrintable(errors_.join('\n')));
#endif
    }

    // Killed at any moment of a save, the file holds the state before or
    // after that save, never a part of one: a copy of the game saves one
    // kind of event over and over, each time with other values, and is
    // killed at random moments; what the file holds then must satisfy the
    // event's own rule (both counters of one game, the three choices of
    // one OK, the five ranks of one table, all values of a start).
    void killDuringSaves_data() {
        QTest::addColumn<QString>("event");
        QTest::newRow("counted game") << "game";
        QTest::newRow("counter reset") << "reset";
        QTest::newRow("options OK") << "options";
        QTest::newRow("record with the table") << "record";
        QTest::newRow("start-up creation") << "start";
    }

    void killDuringSaves() {
        SKIP_WITHOUT_FILE("only a file is replaced in one step; the registry takes a save value after value");
#ifndef Q_OS_WIN
        QFETCH(QString, event);
        const QString folder = NewFolder();
        const QString path = folder + "/Quinarelle.conf";
        const QString partial = folder + "/partial";
        {
            GameSession session;
            SettingsStore store(path);
            Watch(store);
            QVERIFY(store.Load(session));
            // A start-up finds the counters and the table gone.
            QByteArray text = Contents(path);
            for (const char* name : {"GameAll", "GameWin", "Player4", "Score4", "Player5", "Score5"})
                text.replace(QByteArray(name) + '=' + Read(path).texts.value(name) + '\n', "");
            QVERIFY(WriteContents(partial, text));
        }
        QRandomGenerator random(20261216);
        int kills = 0;
        for (int round = 0; round < 40; ++round) {
            const pid_t child = ::fork();
            QVERIFY(child >= 0);
            if (child == 0) {
                SettingsStore store(path);
                store.SetErrorReporter([](const QString&) { ::_exit(3); });
                GameSession session;
                if (event != "start" && !store.Load(session))
                    ::_exit(2);
                for (int i = 1;; ++i) {
                    bool saved = true;
                    if (event == "game") {
                        saved = store.Write(Counters(i, i));
                    } else if (event == "reset") {
                        saved = store.Write(i % 2 ? Counters(i, i) : Counters(0, 0));
                    } else if (event == "options") {
                        saved = store.Write({SettingsStore::Integer("NField", i), SettingsStore::Integer("NPair", i),
                                             SettingsStore::Bool("HumanFirst", i % 2)});
                    } else if (event == "record") {
                        for (int r = 1; r <= 5; ++r) {
                            session.Scores.Player[r] = "N" + std::to_string(i);
                            session.Scores.Score[r] = i * 10 + r;
                        }
                        saved = store.WriteHighScore(session.Scores, 1 + i % 5);
                    } else {
                        // The partial file put in place in one rename, then
                        // a start that completes it.
                        QFile::remove(path + ".new");
                        saved = QFile::copy(partial, path + ".new") &&
                                ::rename(QFile::encodeName(path + ".new").constData(),
                                         QFile::encodeName(path).constData()) == 0;
                        GameSession fresh;
                        SettingsStore starting(path);
                        starting.SetErrorReporter([](const QString&) { ::_exit(3); });
                        saved = saved && starting.Load(fresh);
                    }
                    if (!saved)
                        ::_exit(4);
                }
            }
            std::this_thread::sleep_for(std::chrono::microseconds(2000 + random.bounded(20000)));
            ::kill(child, SIGKILL);
            int status = 0;
            QCOMPARE(::waitpid(child, &status, 0), child);
            QVERIFY2(WIFSIGNALED(status), qPrintable(QStringLiteral("the saving copy stopped by itself: %1")
                                                         .arg(WEXITSTATUS(status))));
            ++kills;

            const SettingsFile::Read read = SettingsFile::ReadIni(path);
            QVERIFY2(!read.fault, qPrintable(read.fault ? read.fault->reason : QString()));
            const auto& values = read.contents.values;
            auto value = [&](const QString& name) { return values.value(name).toInt(); };
            if (event == "game" || event == "reset") {
                QCOMPARE(value("GameAll"), value("GameWin"));
            } else if (event == "options") {
                QCOMPARE(value("NField"), value("NPair"));
                QCOMPARE(value("HumanFirst"), value("NField") % 2);
            } else if (event == "record") {
                const QString name = values.value("Player1").toString();
                for (int r = 1; r <= 5; ++r) {
                    QCOMPARE(values.value(QStringLiteral("Player%1").arg(r)).toString(), name);
                    if (name != "NoName")
                        QCOMPARE(value(QStringLiteral("Score%1").arg(r)), name.mid(1).toInt() * 10 + r);
                }
            } else {
                const bool complete = values.contains("GameAll");
                for (const char* name : {"GameWin", "Player4", "Score4", "Player5", "Score5"})
                    QCOMPARE(values.contains(name), complete);
                QCOMPARE(values.size(), complete ? 18 : 12);
            }
        }
        QCOMPARE(kills, 40);
#endif
    }
};

QTEST_GUILESS_MAIN(StoreFailuresTest)
#include "tst_StoreFailures.moc"
