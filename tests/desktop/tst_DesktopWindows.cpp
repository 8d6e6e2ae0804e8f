// The game itself (its own process) under a real window manager, driven by
// real X input: the shortcuts open each window, the keys answer them, every
// window's title is its own caption with nothing appended, and each dialog
// and message box opens centred over the main window.
#include "FakeOpener.h"
#include "XInput.h"

#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The visible windows whose title is exactly `title`.
QStringList WindowsTitled(const QString& title) {
    QString output;
    XInput::Run({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                 QLatin1Char('^') + QRegularExpression::escape(title) + QLatin1Char('$')},
                &output);
    return output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QString WaitForWindow(const QString& title, int timeoutMs = 10000) {
    for (int waited = 0; waited < timeoutMs; waited += 100) {
        const QStringList found = WindowsTitled(title);
        if (!found.isEmpty())
            return found.front();
        QTest::qWait(100);
    }
    return {};
}

bool WaitUntilGone(const QString& title, int timeoutMs = 5000) {
    for (int waited = 0; waited < timeoutMs; waited += 100) {
        if (WindowsTitled(title).isEmpty())
            return true;
        QTest::qWait(100);
    }
    return false;
}

// The title as the window manager reads it (_NET_WM_NAME).
QString TitleOf(const QString& window) {
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), window, QStringLiteral("_NET_WM_NAME")});
    xprop.waitForFinished(5000);
    const QString line = QString::fromUtf8(xprop.readAllStandardOutput()).trimmed();
    const qsizetype first = line.indexOf(QLatin1Char('"'));
    return first < 0 ? line : line.mid(first + 1, line.lastIndexOf(QLatin1Char('"')) - first - 1);
}

// Waits until the window has the keyboard (as the X server says), for at
// most `timeoutMs`; a key sent before that could go elsewhere.
bool WaitForFocus(const QString& window, int timeoutMs = 10000) {
    for (int waited = 0; waited < timeoutMs; waited += 100) {
        QString focused;
        if (XInput::Run({QStringLiteral("getwindowfocus")}, &focused) && focused.trimmed() == window)
            return true;
        QTest::qWait(100);
    }
    return false;
}

QRect GeometryOf(const QString& window) {
    // A window just mapped may not answer at once.
    for (int attempt = 0; attempt < 20; ++attempt) {
        QString output;
        XInput::Run({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window}, &output);
        QMap<QString, int> values;
        for (const QString& line : output.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QStringList pair = line.split(QLatin1Char('='));
            if (pair.size() == 2)
                values.insert(pair[0], pair[1].toInt());
        }
        const QRect place(values.value("X"), values.value("Y"), values.value("WIDTH"), values.value("HEIGHT"));
        if (!place.isEmpty())
            return place;
        QTest::qWait(100);
    }
    return {};
}

} // namespace

class DesktopWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void eachWindowByKeys_data();
    void eachWindowByKeys();
    void quitByKeys();

private:
    void Press(const QString& key) { QVERIFY2(XInput::Key(key), qPrintable(key)); }

    QTemporaryDir home_;
    std::unique_ptr<FakeOpener> opener_;
    QProcess game_;
    QString main_;
};

void DesktopWindowsTest::initTestCase() {
    // The help document has no program to open it on this desktop.
    opener_ = std::make_unique<FakeOpener>(3);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"}) {
        const QString folder = home_.filePath(QString::fromLatin1(name));
        QDir().mkpath(folder);
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        environment.insert(QString::fromLatin1(name), folder);
    }
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    game_.setProcessEnvironment(environment);
    game_.setProcessChannelMode(QProcess::ForwardedChannels);
    game_.start(QStringLiteral(QUINARELLE_BINARY), {});
    QVERIFY(game_.waitForStarted());
    main_ = WaitForWindow(QStringLiteral("Quinarelle"));
    QVERIFY2(!main_.isEmpty(), "the main window did not appear");
    QVERIFY(XInput::Run({QStringLiteral("windowactivate"), QStringLiteral("--sync"), main_}));
    QTest::qWait(300);
}

void DesktopWindowsTest::cleanupTestCase() {
    if (game_.state() != QProcess::NotRunning) {
        game_.kill();
        game_.waitForFinished();
    }
}

void DesktopWindowsTest::eachWindowByKeys_data() {
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("answer");
    QTest::newRow("High Scores") << "ctrl+h" << " High Scores" << "Escape";
    QTest::newRow("About") << "ctrl+i" << " About" << "Return";
    QTest::newRow("Options") << "ctrl+comma" << " Options" << "Escape";
    QTest::newRow("Help without a program for it") << "F1" << "Warning" << "Return";
}

void DesktopWindowsTest::eachWindowByKeys() {
    QFETCH(QString, shortcut);
    QFETCH(QString, title);
    QFETCH(QString, answer);
    const QRect mainPlace = GeometryOf(main_);
    QCOMPARE(TitleOf(main_), QStringLiteral("Quinarelle"));
    Press(shortcut);
    const QString window = WaitForWindow(title);
    QVERIFY2(!window.isEmpty(), qPrintable(title + QStringLiteral(" did not open")));
    // Its own caption, nothing appended.
    const QString caption = TitleOf(window);
    // Centred over the main window; a message box has the manager's title
    // bar above it, which moves its inside down by at most the bar. A box
    // settles its size once more when it is laid out, and is centred again
    // then: its place is taken once it is there, or after a while.
    const auto centred = [](QPoint apart) { return qAbs(apart.x()) <= 2 && apart.y() >= -2 && apart.y() <= 26; };
    QPoint apart;
    for (int waited = 0; waited < 10000; waited += 100) {
        apart = GeometryOf(window).center() - mainPlace.center();
        if (centred(apart))
            break;
        QTest::qWait(100);
    }
    // Answered whatever the checks find, so the next case starts without it.
    WaitForFocus(window);
    Press(answer);
    QCOMPARE(caption, title);
    QVERIFY2(centred(apart),
             qPrintable(QStringLiteral("%1 is %2, %3 off the main window's centre").arg(title).arg(apart.x()).arg(apart.y())));
    QVERIFY2(WaitUntilGone(title), qPrintable(answer + QStringLiteral(" did not close ") + title));
    QVERIFY(XInput::Run({QStringLiteral("windowactivate"), QStringLiteral("--sync"), main_}));
    QTest::qWait(200);
}

void DesktopWindowsTest::quitByKeys() {
    // A stone by keyboard, so that quitting asks first.
    Press(QStringLiteral("Down"));
    Press(QStringLiteral("Return"));
    QTest::qWait(300);
    Press(QStringLiteral("ctrl+q"));
    const QString question = WaitForWindow(QStringLiteral(" Confirmation"));
    QVERIFY(!question.isEmpty());
    QVERIFY2(WaitForFocus(question), "the question did not get the keyboard");
    Press(QStringLiteral("Escape")); // No: the game goes on
    QVERIFY(WaitUntilGone(QStringLiteral(" Confirmation")));
    QTest::qWait(300);
    QCOMPARE(game_.state(), QProcess::Running);
    QVERIFY(XInput::Run({QStringLiteral("windowactivate"), QStringLiteral("--sync"), main_}));
    Press(QStringLiteral("ctrl+q"));
    const QString again = WaitForWindow(QStringLiteral(" Confirmation"));
    QVERIFY(!again.isEmpty());
    QVERIFY2(WaitForFocus(again), "the question did not get the keyboard");
    QString focused;
    XInput::Run({QStringLiteral("getwindowfocus"), QStringLiteral("getwindowname")}, &focused);
    qInfo("focus: %s", qPrintable(focused));
    Press(QStringLiteral("Return")); // Yes
    // It may have ended while the key was being sent.
    QTRY_COMPARE_WITH_TIMEOUT(game_.state(), QProcess::NotRunning, 10000);
    QCOMPARE(game_.exitStatus(), QProcess::NormalExit);
    QCOMPARE(game_.exitCode(), 0);
}

QTEST_GUILESS_MAIN(DesktopWindowsTest)
#include "tst_DesktopWindows.moc"
