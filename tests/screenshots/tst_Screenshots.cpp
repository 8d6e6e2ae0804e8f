// The pictures in docs/screenshots/ against what the screenshot tool draws
// now, pixel for pixel, at both ratios scripts/screenshots.sh grabs: a
// change to the artwork or the windows that leaves them stale fails here
// (run scripts/screenshots.sh again).
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// Runs the screenshot tool once per scale factor into one temporary folder, then checks each kept
// PNG against the drawn file of the same name. Qt Test calls initTestCase first, so drawn_ is
// filled before the comparisons read it. The rows come from the kept folder, one per picture, so
// each stale file is reported by name.
class ScreenshotsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void readmePicturesAreToday_data();
    void readmePicturesAreToday();

private:
    QTemporaryDir drawn_;
};

void ScreenshotsTest::initTestCase() {
    QVERIFY(drawn_.isValid());
    for (const char* ratio : {"1", "2"}) {
        QProcess tool;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QLatin1String(ratio));
        tool.setProcessEnvironment(environment);
        tool.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        tool.start(QStringLiteral(QUINARELLE_SCREENSHOT_TOOL), {drawn_.path()});
        // False also when the tool could not be started, so the exit checks below concern a
        // process that really ran.
        QVERIFY2(tool.waitForFinished(60000), "the screenshot tool did not finish");
        QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
        QCOMPARE(tool.exitCode(), 0);
    }
}

void ScreenshotsTest::readmePicturesAreToday_data() {
    QTest::addColumn<QString>("file");
    const QStringList files = QDir(QStringLiteral(QUINARELLE_SCREENSHOT_DIR)).entryList({"*.png"}, QDir::Files);
    // A missing folder lists as empty too, and without rows no picture would be compared.
    QVERIFY(!files.isEmpty());
    for (const QString& file : files)
        QTest::newRow(qPrintable(file)) << file;
}

void ScreenshotsTest::readmePicturesAreToday() {
    QFETCH(QString, file);
    const QImage kept(QDir(QStringLiteral(QUINARELLE_SCREENSHOT_DIR)).filePath(file));
    const QImage drawn(drawn_.filePath(file));
    QVERIFY2(!drawn.isNull(), "the tool did not draw this picture");
    // Equal sizes keep b.pixel() inside the image below. An unreadable kept file has size 0x0 and
    // fails here.
    QCOMPARE(kept.size(), drawn.size());
    // One common format, so files stored with different pixel layouts are compared by colour
    // alone.
    const QImage a = kept.convertToFormat(QImage::Format_ARGB32);
    const QImage b = drawn.convertToFormat(QImage::Format_ARGB32);
    // The count rises only on a differing pixel, so first is set once, in row order: differences
    // at (3,5) and (7,2) give 2 and (7,2).
    int differing = 0;
    QPoint first;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y) && differing++ == 0)
                first = QPoint(x, y);
    QVERIFY2(differing == 0, qPrintable(QStringLiteral("%1 pixels differ, the first at %2,%3: "
                                                       "run scripts/screenshots.sh")
                                            .arg(differing)
                                            .arg(first.x())
                                            .arg(first.y())));
}

QTEST_GUILESS_MAIN(ScreenshotsTest)
#include "tst_Screenshots.moc"
