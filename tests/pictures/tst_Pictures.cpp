// The 1x pictures as the program shows them: decoded from the carried PNG
// files (or put together from their pieces) and painted by a PictureControl
// with exactly the pixels of the artwork's BMP files.
#include "BitmapList.h"
#include "widgets/PictureControl.h"
#include "pictures/PicturePieces.h"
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

// What the stored picture covers: all of it, or for a picture stored in
// pieces what its pieces cover (the rest is always covered by another
// control).
QRegion Covered(const QString& name, const QSize& size) {
    const std::vector<PicturePiece>& pieces = PiecesOf(name);
    if (pieces.empty())
        return QRegion(QRect(QPoint(0, 0), size));
    QRegion covered;
    for (const PicturePiece& piece : pieces)
        covered += piece.place;
    return covered;
}

// The first pixel of `covered` (layout pixels, at `scale` device pixels
// each) where the images differ; an empty string when none does.
QString FirstDifference(const QImage& actual, const QImage& expected, const QRegion& covered, int scale) {
    if (actual.size() != expected.size())
        return QStringLiteral("sizes differ");
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if (covered.contains(QPoint(x / scale, y / scale)) && actual.pixel(x, y) != expected.pixel(x, y))
                return QStringLiteral("pixel %1,%2 differs").arg(x).arg(y);
    return {};
}

} // namespace

class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    void everyPictureIsItsBitmap_data();
    void everyPictureIsItsBitmap();
    void piecedPicturesAreTheirWholes_data();
    void piecedPicturesAreTheirWholes();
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
    const QString difference = FirstDifference(decoded, expected, Covered(name, expected.size()), 1);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    // The size comes from the file's header alone and agrees.
    QCOMPARE(PictureSize(name), expected.size());
    const QPixmap kept = LoadPicture(name);
    QCOMPARE(kept.devicePixelRatio(), 1.0);
    QCOMPARE(kept.toImage().convertToFormat(QImage::Format_RGB32), decoded);
}

void PicturesTest::piecedPicturesAreTheirWholes_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("scale");
    for (const QString& name : kBitmapNames) {
        if (PiecesOf(name).empty())
            continue;
        for (int scale : {1, 2, 3})
            QTest::addRow("%s@%dx", qPrintable(name), scale) << name << scale;
    }
}

void PicturesTest::piecedPicturesAreTheirWholes() {
    // The pieces the game carries put together give the whole picture the
    // artwork generator drew, at every scale, wherever a piece goes.
    QFETCH(QString, name);
    QFETCH(int, scale);
    const QImage whole =
        QImage(scale == 1 ? QStringLiteral(":/bitmaps/%1.bmp").arg(name)
                          : QStringLiteral(":/bitmaps/%1@%2x.png").arg(name).arg(scale))
            .convertToFormat(QImage::Format_RGB32);
    QVERIFY(!whole.isNull());
    const QString difference =
        FirstDifference(DecodePicture(name, scale), whole, Covered(name, whole.size() / scale), scale);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    // What the pieces leave out is only ever a part of the board's place.
    QVERIFY((QRegion(QRect(QPoint(0, 0), whole.size() / scale)) - Covered(name, whole.size() / scale) -
             kBoardPlace)
                .isEmpty());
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
    const QRegion shown = area & Covered(name, expected.size());
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x) {
            const QRgb want = shown.contains(QPoint(x, y)) ? expected.pixel(x, y) : qRgb(1, 2, 3);
            if (painted.pixel(x, y) != want)
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2 differs").arg(x).arg(y)));
        }
}

QTEST_MAIN(PicturesTest)
#include "tst_Pictures.moc"
