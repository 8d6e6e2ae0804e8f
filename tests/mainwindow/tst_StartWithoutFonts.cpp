// Starting the game draws the main window's first frame and creates the five
// dialogs without loading the font system (fontconfig's caches and the font
// files, tens of milliseconds and megabytes at every start); the first
// dialog shown loads it. Run in a process of its own, since nothing may have
// drawn text before.
#include "UiFixture.h"
#include "dialogs/Forms.h"
#include "app/QuinarelleApp.h"
#include "mainwindow/TForm1.h"
#include "dialogs/TForm2.h"
#include "DialogDriver.h"

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QtTest>

namespace {

// Files of the font system mapped into this process: the font cache and the
// font files the rasteriser reads.
QStringList FontFilesMapped() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {};
    QStringList found;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const QString path = QString::fromLocal8Bit(line.mid(line.indexOf('/')));
        if (line.indexOf('/') < 0)
            continue;
        const bool cache = path.contains(QLatin1String("fontconfig")) && path.contains(QLatin1String(".cache-"));
        const bool font = path.endsWith(QLatin1String(".ttf"), Qt::CaseInsensitive) ||
                          path.endsWith(QLatin1String(".otf"), Qt::CaseInsensitive) ||
                          path.endsWith(QLatin1String(".pfb"), Qt::CaseInsensitive);
        if ((cache || font) && !found.contains(path))
            found << path;
    }
    return found;
}

} // namespace

class StartWithoutFontsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        InitUiTests();
        if (!QFile::exists(QStringLiteral("/proc/self/maps")))
            QSKIP("needs /proc/self/maps to see what is mapped");
    }

    void firstFrameAndDialogsNeedNoFonts() {
        UiFixture fixture;
        fixture.Start();
        TForm1* form = fixture.Form();
        QVERIFY(fixture.App().DialogsCreated());
        // A tick of the clock and a move repaint the labels.
        form->TimeInfo();
        fixture.PressCell(10, 10);
        QCOMPARE(form->MoveLabel->text(), QStringLiteral("1"));
        QVERIFY(QTest::qWaitForWindowExposed(form));
        form->repaint();
        QCoreApplication::processEvents();
        QVERIFY2(FontFilesMapped().isEmpty(), qPrintable(FontFilesMapped().join(QLatin1Char('\n'))));

        // The first dialog shown brings the fonts; the check above sees
        // them when they are there.
        TForm2* options = fixture.App().Windows().Form2;
        QString caption;
        WhenModalOpens([&](QWidget*) {
            caption = options->Box1->title();
            options->repaint();
            ClickHoverButton(options, QStringLiteral("Button3"));
        });
        form->Button2Click();
        QCOMPARE(caption, QStringLiteral(" Field  "));
        QVERIFY(!FontFilesMapped().isEmpty());
        fixture.ExpectCleanFinish();
    }
};

QTEST_MAIN(StartWithoutFontsTest)
#include "tst_StartWithoutFonts.moc"
