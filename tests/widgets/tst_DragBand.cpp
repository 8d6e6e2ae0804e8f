// A window's top band drags it: every press there starts a drag, also one
// that follows the last press closely enough to make a double click (Qt then
// hands the widgets the double click in place of the press). Offscreen, the
// window system takes no move, so the window follows the pointer by hand.
#include "widgets/BorderlessWindow.h"

#include <QTest>
#include <QWidget>
#include <QWindow>

class tst_DragBand : public QObject {
    Q_OBJECT

private slots:
    void pressInBandDrags_data();
    void pressInBandDrags();
};

void tst_DragBand::pressInBandDrags_data() {
    QTest::addColumn<bool>("clickFirst");
    QTest::addColumn<bool>("dragFirst");
    QTest::newRow("a first press") << false << false;
    QTest::newRow("a press right after a click") << true << false;
    QTest::newRow("a press right after a drag") << false << true;
}

void tst_DragBand::pressInBandDrags() {
    QFETCH(bool, clickFirst);
    QFETCH(bool, dragFirst);
    QWidget window;
    window.resize(300, 200);
    BorderlessWindow::MakeFrameless(&window);
    BorderlessWindow::InstallDragBand(&window);
    window.move(100, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Through the window system's path, where Qt makes double clicks; QTest
    // spaces its presses a double-click interval apart, which is taken back
    // here so the next press follows closely.
    QWindow* handle = window.windowHandle();
    const QPoint grab(150, 10);
    if (clickFirst)
        QTest::mouseClick(handle, Qt::LeftButton, {}, grab);
    if (dragFirst) {
        QTest::mousePress(handle, Qt::LeftButton, {}, grab);
        QTest::mouseMove(handle, grab + QPoint(5, 5));
        // The window has followed: the pointer is over the same window point.
        QTest::mouseRelease(handle, Qt::LeftButton, {}, grab);
        QTRY_COMPARE(window.pos(), QPoint(105, 105));
    }
    QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval - 1;
    const QPoint start = window.pos();
    QTest::mousePress(handle, Qt::LeftButton, {}, grab);
    QTest::mouseMove(handle, grab + QPoint(40, 30));
    QTRY_COMPARE(window.pos(), start + QPoint(40, 30));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, grab);
}

QTEST_MAIN(tst_DragBand)
#include "tst_DragBand.moc"
