// A window that moves between screens of different ratios redraws every
// picture, stones on the board included, from the variant of its new screen.
// Two offscreen screens side by side: ratio 1 on the left, 2 on the right.
#include "PixelCheck.h"
#include "UiFixture.h"

#include "game/CellState.h"
#include "mainwindow/StoneSprite.h"
#include "widgets/PictureControl.h"

#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

namespace {

QScreen* ScreenOfRatio(qreal ratio) {
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->devicePixelRatio() == ratio)
            return screen;
    return nullptr;
}

} // namespace

class ScreenChangeTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { InitUiTests(); }
    void picturesFollowTheScreen();

private:
    // Every visible picture of the main window shows the variant of `ratio`.
    void ExpectVariants(TForm1* form, qreal ratio);
};

void ScreenChangeTest::ExpectVariants(TForm1* form, qreal ratio) {
    QTRY_COMPARE(form->devicePixelRatioF(), ratio);
    const QImage grab = form->grab().toImage();
    QCOMPARE(grab.devicePixelRatio(), ratio);
    for (PictureControl* picture : form->findChildren<PictureControl*>()) {
        if (!picture->isVisible())
            continue;
        const double difference = Difference(grab, ExpectedPicture(picture->pictureName(), ratio),
                                             picture->pos(), UncoveredPart(picture), ratio);
        QVERIFY2(difference == 0.0, qPrintable(QStringLiteral("%1 (%2) at ratio %3 differs by %4")
                                                   .arg(picture->objectName(), picture->pictureName())
                                                   .arg(ratio).arg(difference)));
    }
}

void ScreenChangeTest::picturesFollowTheScreen() {
    QScreen* low = ScreenOfRatio(1.0);
    QScreen* dense = ScreenOfRatio(2.0);
    QVERIFY2(low && dense, "the offscreen screens were not set up");
    UiFixture fixture;
    fixture.Start();
    TForm1* form = fixture.Form();
    fixture.PutStone(4, 4, quinarelle::csHuman);
    fixture.PutStone(5, 5, quinarelle::csComputer);

    form->move(low->geometry().topLeft() + QPoint(20, 20));
    ExpectVariants(form, 1.0);
    // Onto the dense screen: the board, the buttons and both stones are
    // drawn again from the 2x pictures.
    form->move(dense->geometry().topLeft() + QPoint(20, 20));
    ExpectVariants(form, 2.0);
    // A stone laid there, and back on the first screen.
    fixture.PutStone(6, 6, quinarelle::csHuman);
    ExpectVariants(form, 2.0);
    form->move(low->geometry().topLeft() + QPoint(40, 40));
    ExpectVariants(form, 1.0);
    QCOMPARE(form->Sprites().size(), size_t(3));
}

int main(int argc, char** argv) {
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(R"({ "screens": [
        { "name": "low", "x": 0, "y": 0, "width": 1920, "height": 1200, "logicalDpi": 96, "dpr": 1 },
        { "name": "dense", "x": 1920, "y": 0, "width": 1920, "height": 1200, "logicalDpi": 96, "dpr": 2 }
    ] })");
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    qunsetenv("QT_SCALE_FACTOR");
    QApplication app(argc, argv);
    ScreenChangeTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ScreenChange.moc"
