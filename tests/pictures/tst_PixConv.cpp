// The build tool that turns the artwork's BMP files into the stored form the
// program paints from: rows turned top-down, padding dropped, four bytes a
// pixel, and anything it cannot read refused rather than half converted.
#include "BmpToStoredPicture.h"
#include "pictures/StoredPictureFormat.h"

#include <QtTest>

#include <cstdint>
#include <cstring>
#include <functional>

namespace {

using Bytes = std::vector<unsigned char>;

// Writes the lowest byte first whatever the host's byte order, as BMP fields need: 751 (0x2ef)
// becomes ef 02 00 00. It overwrites bytes that must already exist, so at + 4 may not exceed
// out.size().
void PutU32(Bytes& out, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        out[at + i] = static_cast<unsigned char>(value >> (8 * i));
}

// The inverse of PutU32. Each byte is widened before its shift, since a plain unsigned char would
// become a signed int, too narrow for a byte of 0x80 or more moved up by 24.
std::uint32_t U32(const Bytes& data, std::size_t at) {
    return std::uint32_t(data[at]) | std::uint32_t(data[at + 1]) << 8 | std::uint32_t(data[at + 2]) << 16 |
           std::uint32_t(data[at + 3]) << 24;
}

// A different colour for every pixel, so a swapped row or channel shows.
unsigned char Red(int x, int y) { return static_cast<unsigned char>(10 + 17 * x + 3 * y); }
// Goes below zero on wide pictures; the cast wraps modulo 256, so x = 750, y = 0 gives -3550 and
// is stored as 34.
unsigned char Green(int x, int y) { return static_cast<unsigned char>(200 - 5 * x + 29 * y); }
unsigned char Blue(int x, int y) { return static_cast<unsigned char>(7 * (x ^ y) + 1); }

// A 24-bit BMP of that size; rows bottom-up unless topDown (negative
// height). The padding bytes at the end of each row are 0xab, which no
// pixel of the result may show.
Bytes MakeBmp(int width, int height, bool topDown) {
    // BMP rows take a multiple of four bytes: width 3 needs 9 and gets 12, width 5 needs 15 and
    // gets 16.
    const int rowBytes = (width * 3 + 3) / 4 * 4;
    // 54 is the 14-byte file header plus the 40-byte info header. Two spare bytes follow the rows,
    // so a 3x4 file has 54 + 48 + 2 = 104 bytes and the converter must accept a tail. The zero
    // fill also leaves the compression field at 30 as "uncompressed".
    Bytes bmp(54 + std::size_t(rowBytes) * height + 2, 0);
    bmp[0] = 'B';
    bmp[1] = 'M';
    PutU32(bmp, 2, std::uint32_t(bmp.size()));
    PutU32(bmp, 10, 54);
    PutU32(bmp, 14, 40);
    PutU32(bmp, 18, std::uint32_t(width));
    // A negative height is stored in two's complement: -4 becomes 0xfffffffc.
    PutU32(bmp, 22, std::uint32_t(topDown ? -height : height));
    bmp[26] = 1;
    bmp[28] = 24;
    PutU32(bmp, 34, std::uint32_t(rowBytes * height + 2));
    for (int y = 0; y < height; ++y) {
        // With height 4 and bottom-up rows, the top row y = 0 lands in stored row 3.
        const int stored = topDown ? y : height - 1 - y;
        unsigned char* row = bmp.data() + 54 + std::size_t(rowBytes) * stored;
        for (int x = 0; x < width; ++x) {
            // BMP keeps a pixel's channels in the order blue, green, red.
            row[3 * x] = Blue(x, y);
            row[3 * x + 1] = Green(x, y);
            row[3 * x + 2] = Red(x, y);
        }
        for (int pad = width * 3; pad < rowBytes; ++pad)
            row[pad] = 0xab;
    }
    return bmp;
}

} // namespace

class PixConvTest : public QObject {
    Q_OBJECT

private slots:
    void convertsRowsTopDown_data();
    void convertsRowsTopDown();
    void refusesMalformedInput_data();
    void refusesMalformedInput();
};

void PixConvTest::convertsRowsTopDown_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("topDown");
    // Widths 1, 2, 3 and 5 leave 1, 2, 3 and 1 padding bytes a row; 4 none.
    QTest::newRow("1x1") << 1 << 1 << false;
    QTest::newRow("1x3 (3 padding bytes)") << 1 << 3 << false;
    QTest::newRow("2x2 (2 padding bytes)") << 2 << 2 << false;
    QTest::newRow("3x4 (3 padding bytes)") << 3 << 4 << false;
    QTest::newRow("4x3 (no padding)") << 4 << 3 << false;
    QTest::newRow("5x2 (1 padding byte)") << 5 << 2 << false;
    QTest::newRow("751x3 (the background's width)") << 751 << 3 << false;
    // Same size as the bottom-up 3x4 row, so both file layouts must give the same output.
    QTest::newRow("3x4 stored top-down") << 3 << 4 << true;
}

void PixConvTest::convertsRowsTopDown() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(bool, topDown);
    const StoredPictureResult result = BmpToStoredPicture(MakeBmp(width, height, topDown));
    QVERIFY2(result.error.empty(), result.error.c_str());
    const Bytes& out = result.bytes;
    // The 20-byte header is the four-letter mark and four 32-bit fields; 3x4 pixels then make 20 +
    // 48 = 68 bytes.
    QCOMPARE(out.size(), std::size_t(20 + 4 * width * height));
    QCOMPARE(out.size() % 4, std::size_t(0));
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(out.data()), 4), QByteArray("QPIX"));
    QCOMPARE(U32(out, 4), std::uint32_t(width));
    QCOMPARE(U32(out, 8), std::uint32_t(height));
    QCOMPARE(U32(out, 12), stored_picture::kPixelFormatBgrx);
    // Bytes from one row to the next: no padding is left, as four-byte pixels already keep rows
    // aligned.
    QCOMPARE(U32(out, 16), std::uint32_t(4 * width));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Row 0 is the top row here for either layout of the input, which is what proves the
            // flip.
            const unsigned char* pixel = out.data() + 20 + 4 * (std::size_t(y) * width + x);
            const unsigned char expected[4] = {Blue(x, y), Green(x, y), Red(x, y), 0xff};
            // QFAIL returns from the test function, so only the first differing pixel is reported.
            if (std::memcmp(pixel, expected, 4) != 0)
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2 differs").arg(x).arg(y)));
        }
}

// Each row holds a function that spoils one property of the sound 3x4 file; the offsets are those
// MakeBmp fills. The lambdas are wrapped explicitly because a streamed value must have exactly the
// column's type.
void PixConvTest::refusesMalformedInput_data() {
    QTest::addColumn<std::function<void(Bytes&)>>("damage");
    QTest::newRow("empty") << std::function<void(Bytes&)>([](Bytes& b) { b.clear(); });
    // One byte short of the 54 that the two headers take.
    QTest::newRow("header cut short") << std::function<void(Bytes&)>([](Bytes& b) { b.resize(53); });
    QTest::newRow("not BM") << std::function<void(Bytes&)>([](Bytes& b) { b[1] = 'A'; });
    QTest::newRow("old 12-byte header") << std::function<void(Bytes&)>([](Bytes& b) { PutU32(b, 14, 12); });
    QTest::newRow("32 bits per pixel") << std::function<void(Bytes&)>([](Bytes& b) { b[28] = 32; });
    QTest::newRow("8 bits per pixel") << std::function<void(Bytes&)>([](Bytes& b) { b[28] = 8; });
    QTest::newRow("two planes") << std::function<void(Bytes&)>([](Bytes& b) { b[26] = 2; });
    QTest::newRow("run-length compressed") << std::function<void(Bytes&)>([](Bytes& b) { PutU32(b, 30, 1); });
    QTest::newRow("zero width") << std::function<void(Bytes&)>([](Bytes& b) { PutU32(b, 18, 0); });
    // 0xfffffffd is -3 when read as a signed width.
    QTest::newRow("negative width") << std::function<void(Bytes&)>([](Bytes& b) { PutU32(b, 18, 0xfffffffd); });
    QTest::newRow("zero height") << std::function<void(Bytes&)>([](Bytes& b) { PutU32(b, 22, 0); });
    // This is -2^31, whose negation does not fit in 32 bits, so it cannot be treated like other
    // top-down heights.
    QTest::newRow("most negative height")
        << std::function<void(Bytes&)>([](Bytes& b) { PutU32(b, 22, 0x80000000u); });
    QTest::newRow("width beyond the limit") << std::function<void(Bytes&)>([](Bytes& b) { PutU32(b, 18, 16385); });
    // 16000 rows of 12 bytes would need 192000 bytes from a 104-byte file.
    QTest::newRow("height far beyond the file")
        << std::function<void(Bytes&)>([](Bytes& b) { PutU32(b, 22, 16000); });
    QTest::newRow("pixel offset inside the header")
        << std::function<void(Bytes&)>([](Bytes& b) { PutU32(b, 10, 20); });
    // Adding the 48 bytes of rows in 32 bits would wrap to 0x20, which looks like a place inside
    // the file.
    QTest::newRow("pixel offset past the end")
        << std::function<void(Bytes&)>([](Bytes& b) { PutU32(b, 10, 0xfffffff0u); });
    // Leaves 101 bytes: the two spare ones go, and one padding byte of the last stored row. Every
    // pixel is still there, yet the incomplete row must be refused.
    QTest::newRow("last row cut short") << std::function<void(Bytes&)>([](Bytes& b) { b.resize(54 + 12 * 4 - 1); });
}

void PixConvTest::refusesMalformedInput() {
    QFETCH(std::function<void(Bytes&)>, damage);
    Bytes bmp = MakeBmp(3, 4, false);
    // Without this check a converter that refused everything would pass all the rows.
    QVERIFY(!BmpToStoredPicture(bmp).bytes.empty()); // sound before the damage
    damage(bmp);
    const StoredPictureResult result = BmpToStoredPicture(bmp);
    QVERIFY(result.bytes.empty());
    QVERIFY(!result.error.empty());
}

QTEST_APPLESS_MAIN(PixConvTest)
#include "tst_PixConv.moc"
