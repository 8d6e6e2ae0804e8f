#include "StoredPictureWriter.h"

#include "FileBytes.h"
#include "pictures/StoredPictureFormat.h"

namespace {

void PutU32(QByteArray& out, quint32 value) {
    for (int shift = 0; shift < 32; shift += 8)
        out.append(char(value >> shift));
}

} // namespace

QByteArray EncodeStoredPicture(const QImage& image) {
    using namespace stored_picture;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const quint32 bytesPerLine = quint32(rgb.width()) * kBytesPerPixel;
    QByteArray out;
    out.reserve(qsizetype(kHeaderSize + bytesPerLine * quint32(rgb.height())));
    out.append(kMagic, sizeof kMagic);
    PutU32(out, quint32(rgb.width()));
    PutU32(out, quint32(rgb.height()));
    PutU32(out, kPixelFormatBgrx);
    PutU32(out, bytesPerLine);
    for (int y = 0; y < rgb.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            const char pixel[4] = {char(qBlue(row[x])), char(qGreen(row[x])), char(qRed(row[x])), char(0xff)};
            out.append(pixel, sizeof pixel);
        }
    }
    return out;
}

bool WriteStoredPicture(const QImage& image, const QString& path) {
    return WriteFileBytes(EncodeStoredPicture(image), path);
}
