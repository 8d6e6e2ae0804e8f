// The built-in bitmaps, read back from the compiled-in resources.
#include "BitmapList.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QtEndian>
#include <QtTest>

namespace {

QByteArray ReadResource(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QByteArray ReadBitmap(const QString& name) { return ReadResource(QStringLiteral(":/bitmaps/%1.bmp").arg(name)); }

QImage LoadBitmapImage(const QString& name) {
    return QImage::fromData(ReadBitmap(name), "BMP").convertToFormat(QImage::Format_RGB32);
}

// The size every picture must have, from its name alone, so that a picture
// drawn at the wrong size is caught whatever the generator believes.
QSize ExpectedSize(const QString& name) {
    static const std::pair<const char*, QSize> rules[] = {
        {"^F1Field[123]$", QSize(480, 480)},
        {"^F1Field[123]Fig[123][AB]$", QSize(24, 24)},
        {"^F2Field[123](Fig[123])?[AB]$", QSize(48, 48)},
        {"^F2Player[12][AB]$", QSize(32, 32)},
        {"^F1(Minimize|Close)[AB]$", QSize(23, 22)},
        {"^F[0-9ab]+(Button[1-6][AB]|Top)$", QSize(140, 25)},
        {"^F1Background$", QSize(751, 600)},
        {"^F1Digits$", QSize(132, 13)},
        {"^F3aLogo$", QSize(74, 74)},
        {"^F4Background$", QSize(383, 201)},
    };
    for (const auto& [pattern, size] : rules)
        if (QRegularExpression(QString::fromLatin1(pattern)).match(name).hasMatch())
            return size;
    return {};
}

quint32 U32(const QByteArray& data, int at) { return qFromLittleEndian<quint32>(data.constData() + at); }
quint16 U16(const QByteArray& data, int at) { return qFromLittleEndian<quint16>(data.constData() + at); }

QImage Tile(const QImage& board, int column, int row) { return board.copy(column * 24, row * 24, 24, 24); }

} // namespace

class ArtworkTest : public QObject {
    Q_OBJECT

private slots:
    void bitmapHasGameLayout_data();
    void bitmapHasGameLayout();
    void boardIsOneTileWithAMarginBand_data();
    void boardIsOneTileWithAMarginBand();
    void stoneSitsSeamlesslyOnItsBoard_data();
    void stoneSitsSeamlesslyOnItsBoard();
    void denseVariantsAreRedrawnNotEnlarged_data();
    void denseVariantsAreRedrawnNotEnlarged();
    void iconsHaveAlpha();
    void windowsIconHoldsEachSize();
};

void ArtworkTest::bitmapHasGameLayout_data() {
    QTest::addColumn<QString>("name");
    for (const QString& name : kBitmapNames)
        QTest::newRow(qPrintable(name)) << name;
}

void ArtworkTest::bitmapHasGameLayout() {
    QFETCH(QString, name);
    const QSize size = ExpectedSize(name);
    QVERIFY2(size.isValid(), "a bitmap name without a known size");
    const QByteArray data = ReadBitmap(name);
    QVERIFY2(data.size() > 54, "missing from the resources");

    const quint32 rowBytes = (quint32(size.width()) * 3 + 3) / 4 * 4;
    const quint32 imageSize = rowBytes * quint32(size.height()) + 2;
    QCOMPARE(data.left(2), QByteArray("BM"));
    QCOMPARE(U32(data, 2), quint32(data.size()));
    QCOMPARE(quint32(data.size()), 54 + imageSize);
    QCOMPARE(U32(data, 6), 0u);             // reserved words
    QCOMPARE(U32(data, 10), 54u);           // pixel data offset
    QCOMPARE(U32(data, 14), 40u);           // information header size
    QCOMPARE(U32(data, 18), quint32(size.width()));
    QCOMPARE(U32(data, 22), quint32(size.height())); // positive: bottom-up
    QCOMPARE(U16(data, 26), quint16(1));
    QCOMPARE(U16(data, 28), quint16(24));
    QCOMPARE(U32(data, 30), 0u);            // no compression
    QCOMPARE(U32(data, 34), imageSize);
    QCOMPARE(U32(data, 38), 2834u);
    QCOMPARE(U32(data, 42), 2834u);
    QCOMPARE(U32(data, 46), 0u);
    QCOMPARE(U32(data, 50), 0u);
    QCOMPARE(data.right(2), QByteArray(2, '\0'));

    // Qt's reader, which the windows use, takes it at that size.
    const QImage image = QImage::fromData(data, "BMP");
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), size);
    // Rows are stored bottom-up: the file's first pixel is the picture's
    // lower-left one.
    const QRgb lowerLeft = image.pixel(0, size.height() - 1);
    QCOMPARE(quint8(data[54]), quint8(qBlue(lowerLeft)));
    QCOMPARE(quint8(data[55]), quint8(qGreen(lowerLeft)));
    QCOMPARE(quint8(data[56]), quint8(qRed(lowerLeft)));
}

void ArtworkTest::boardIsOneTileWithAMarginBand_data() {
    QTest::addColumn<int>("board");
    for (int n = 1; n <= 3; ++n)
        QTest::newRow(qPrintable(QStringLiteral("F1Field%1").arg(n))) << n;
}

void ArtworkTest::boardIsOneTileWithAMarginBand() {
    QFETCH(int, board);
    const QImage picture = LoadBitmapImage(QStringLiteral("F1Field%1").arg(board));
    QCOMPARE(picture.size(), QSize(480, 480));
    const QImage play = Tile(picture, 1, 1);
    const QImage margin = Tile(picture, 0, 5);
    for (int column = 0; column < 20; ++column)
        for (int row = 0; row < 20; ++row) {
            const bool played = column > 0 && row > 0;
            if (Tile(picture, column, row) != (played ? play : margin))
                QFAIL(qPrintable(QStringLiteral("cell %1,%2 differs from the other %3 cells")
                                     .arg(column).arg(row).arg(played ? "played" : "margin")));
        }
    // The unplayed band must be visibly different, not a rounding away.
    qint64 difference = 0;
    for (int y = 0; y < 23; ++y)
        for (int x = 0; x < 23; ++x) {
            const QRgb a = play.pixel(x, y), b = margin.pixel(x, y);
            difference += qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
        }
    QVERIFY2(difference / (23 * 23) >= 30, qPrintable(QString::number(difference / (23 * 23))));
}

void ArtworkTest::stoneSitsSeamlesslyOnItsBoard_data() {
    QTest::addColumn<int>("board");
    QTest::addColumn<QString>("stone");
    for (int n = 1; n <= 3; ++n)
        for (int m = 1; m <= 3; ++m)
            for (const char* look : {"A", "B"}) {
                const QString name = QStringLiteral("F1Field%1Fig%2%3").arg(n).arg(m).arg(look);
                QTest::newRow(qPrintable(name)) << n << name;
            }
}

void ArtworkTest::stoneSitsSeamlesslyOnItsBoard() {
    QFETCH(int, board);
    QFETCH(QString, stone);
    const QImage tile = Tile(LoadBitmapImage(QStringLiteral("F1Field%1").arg(board)), 1, 1);
    const QImage picture = LoadBitmapImage(stone);
    QCOMPARE(picture.size(), QSize(24, 24));
    // The grid line (last row and column) continues the board's lattice.
    for (int k = 0; k < 24; ++k) {
        QCOMPARE(picture.pixel(23, k), tile.pixel(23, k));
        QCOMPARE(picture.pixel(k, 23), tile.pixel(k, 23));
    }
    // On the sky-and-grass board the stone stands on the board's own tile:
    // its corners are the tile's pixels exactly.
    if (board == 3) {
        for (QPoint corner : {QPoint(0, 0), QPoint(20, 0), QPoint(0, 20), QPoint(20, 20)})
            for (int dx = 0; dx < 3; ++dx)
                for (int dy = 0; dy < 3; ++dy) {
                    const QPoint at = corner + QPoint(dx, dy);
                    QCOMPARE(picture.pixel(at), tile.pixel(at));
                }
    }
    // The figure itself is there: the middle is not the bare cell.
    QVERIFY(picture.copy(6, 6, 12, 12) != tile.copy(6, 6, 12, 12));
}

void ArtworkTest::denseVariantsAreRedrawnNotEnlarged_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("scale");
    for (const QString& name : kBitmapNames)
        for (int scale : kBitmapScales)
            QTest::newRow(qPrintable(QStringLiteral("%1@%2x").arg(name).arg(scale))) << name << scale;
}

void ArtworkTest::denseVariantsAreRedrawnNotEnlarged() {
    QFETCH(QString, name);
    QFETCH(int, scale);
    const QImage small = LoadBitmapImage(name);
    const QImage dense =
        QImage(QStringLiteral(":/bitmaps/%1@%2x.png").arg(name).arg(scale)).convertToFormat(QImage::Format_RGB32);
    QVERIFY2(!dense.isNull(), "missing from the resources");
    QCOMPARE(dense.size(), small.size() * scale);
    // Drawn anew at the finer resolution, not the 1x pixels enlarged...
    QVERIFY(dense != small.scaled(dense.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
    // ...yet the same picture: reduced back to 1x it is close to it.
    const QImage reduced = dense.scaled(small.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    qint64 difference = 0;
    for (int y = 0; y < small.height(); ++y)
        for (int x = 0; x < small.width(); ++x) {
            const QRgb a = small.pixel(x, y), b = reduced.pixel(x, y);
            difference += qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
        }
    const double perChannel = double(difference) / (3.0 * small.width() * small.height());
    QVERIFY2(perChannel < 8.0, qPrintable(QString::number(perChannel)));
}

void ArtworkTest::iconsHaveAlpha() {
    for (int size : kIconSizes) {
        const QImage icon(QStringLiteral(":/icons/quinarelle-%1.png").arg(size));
        QVERIFY2(!icon.isNull(), qPrintable(QString::number(size)));
        QCOMPARE(icon.size(), QSize(size, size));
        QVERIFY(icon.hasAlphaChannel());
        QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);                // transparent corner
        QCOMPARE(qAlpha(icon.pixel(size / 2, size / 2)), 255); // opaque tile
    }
}

// The Windows program's icon file: every size Windows asks for, each the
// same picture as the PNG icon of that size, read back by Qt's own reader.
void ArtworkTest::windowsIconHoldsEachSize() {
    QImageReader reader(QStringLiteral(QUINARELLE_WINDOWS_ICON), "ico");
    QVERIFY2(reader.canRead(), qPrintable(reader.errorString()));
    const QList<int> expected = {16, 24, 32, 48, 64, 128, 256};
    QCOMPARE(reader.imageCount(), expected.size());
    for (int index = 0; index < expected.size(); ++index) {
        QVERIFY(reader.jumpToImage(index));
        const QImage entry = reader.read().convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(!entry.isNull(), qPrintable(reader.errorString()));
        const int size = expected[index];
        const QImage png =
            QImage(QStringLiteral(":/icons/quinarelle-%1.png").arg(size)).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(entry.size(), QSize(size, size));
        QCOMPARE(entry, png);
    }
}

QTEST_GUILESS_MAIN(ArtworkTest)
#include "tst_Artwork.moc"
