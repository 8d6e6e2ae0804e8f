// The 1x pictures as the program shows them: decoded from the carried PNG
// files and painted by a PictureControl with exactly the pixels of the
// artwork's BMP files.
#include "BitmapList.h"
#include "widgets/PictureControl.h"
#include "pictures/PictureStore.h"

#include <QApplication>
#include <QPainter>
#include <QtTest>

namespace {

QImage Bitmap(const QString& name) {
    return QImage(QStringLiteral(":/bitmaps/%1.bmp").arg(name), "BMP").convertToFormat(QImage::Format_RGB32);
}

// What a PictureControl paints of `area`, on a background no picture shows.
QImage Painted(PictureControl& control, const QRegion& area) {
    QImage canvas(control.size(), QImage::Format_RGB32);
    canvas.fill(QColor(1, 2, 3));
    control.render(&canvas, area.boundingRect().topLeft(), area, QWidget::RenderFlags());
    return canvas;
}

} // namespace

class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    void everyPictureIsItsBitmap_data();
    void everyPictureIsItsBitmap();
    void unknownNameGivesNothing();
    void controlAtRatioOneShowsTheBitmap_data();
    void controlAtRatioOneShowsTheBitmap();
};

void PicturesTest::everyPictureIsItsBitmap_data() {
    QTest::addColumn<QString>("name");
    for (const QString& name : kBitmapNames)
        QTest::newRow(qPrintable(name)) << name;
}

void PicturesTest::everyPictureIsItsBitmap() {
    QFETCH(QString, name);
    const QImage expected = Bitmap(name);
    QVERIFY(!expected.isNull());
    const QImage decoded = DecodePicture(name, 1);
    QCOMPARE(decoded.format(), QImage::Format_RGB32);
    QCOMPARE(decoded, expected);
    // The size comes from the file's header alone and agrees.
    QCOMPARE(PictureSize(name), expected.size());
    const QPixmap kept = LoadPicture(name);
    QCOMPARE(kept.devicePixelRatio(), 1.0);
    QCOMPARE(kept.toImage().convertToFormat(QImage::Format_RGB32), expected);
}

void PicturesTest::unknownNameGivesNothing() {
    QVERIFY(DecodePicture(QStringLiteral("NoSuchPicture"), 1).isNull());
    QVERIFY(!PictureSize(QStringLiteral("NoSuchPicture")).isValid());
    QVERIFY(LoadPicture(QStringLiteral("NoSuchPicture")).isNull());
    PictureControl control(nullptr, {}, QRect(0, 0, 10, 10));
    control.setPicture(QStringLiteral("NoSuchPicture"));
    const QImage painted = Painted(control, control.rect());
    QCOMPARE(painted.pixel(5, 5), qRgb(1, 2, 3));
}

void PicturesTest::controlAtRatioOneShowsTheBitmap_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRegion>("area");
    // The background has an odd width; the partial areas start and end
    // inside rows.
    QTest::newRow("background whole") << "F1Background" << QRegion(0, 0, 751, 600);
    QTest::newRow("background, a label's place") << "F1Background" << QRegion(95, 124, 45, 13);
    QTest::newRow("background, two pieces")
        << "F1Background" << (QRegion(3, 40, 700, 90) + QRegion(600, 500, 151, 100));
    QTest::newRow("board whole") << "F1Field2" << QRegion(0, 0, 480, 480);
    QTest::newRow("board, one cell") << "F1Field3" << QRegion(24 * 7, 24 * 11, 24, 24);
    QTest::newRow("stone") << "F1Field1Fig3B" << QRegion(0, 0, 24, 24);
    QTest::newRow("close button, odd size") << "F1CloseA" << QRegion(0, 0, 23, 22);
}

void PicturesTest::controlAtRatioOneShowsTheBitmap() {
    QFETCH(QString, name);
    QFETCH(QRegion, area);
    const QImage expected = Bitmap(name);
    PictureControl control(nullptr, {}, QRect(QPoint(0, 0), expected.size()));
    QCOMPARE(control.devicePixelRatioF(), 1.0);
    control.setPicture(name);
    const QImage painted = Painted(control, area);
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x) {
            const QRgb want = area.contains(QPoint(x, y)) ? expected.pixel(x, y) : qRgb(1, 2, 3);
            if (painted.pixel(x, y) != want)
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2 differs").arg(x).arg(y)));
        }
}

QTEST_MAIN(PicturesTest)
#include "tst_Pictures.moc"
