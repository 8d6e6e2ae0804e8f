#include "StoredPicture.h"

#include "StoredPictureFormat.h"

#include <QResource>
#include <QSysInfo>
#include <QtEndian>

#include <cstring>

namespace {

using namespace stored_picture;

struct Header {
    int width = 0;
    int height = 0;
    qsizetype bytesPerLine = 0;
};

quint32 U32(const uchar* at) { return qFromLittleEndian<quint32>(at); }

// The header of a stored picture, checked against the data's length; false
// for anything malformed.
bool ReadHeader(const uchar* data, qint64 length, Header& header) {
    if (!data || length < qint64(kHeaderSize) || std::memcmp(data, kMagic, sizeof kMagic) != 0)
        return false;
    const quint32 width = U32(data + 4), height = U32(data + 8);
    const quint32 format = U32(data + 12), bytesPerLine = U32(data + 16);
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide || format != kPixelFormatBgrx ||
        bytesPerLine % 4 != 0 || quint64(bytesPerLine) < quint64(width) * kBytesPerPixel ||
        quint64(kHeaderSize) + quint64(bytesPerLine) * height > quint64(length))
        return false;
    header = {int(width), int(height), qsizetype(bytesPerLine)};
    return true;
}

// The pixels converted into an image of their own, for data that cannot be
// wrapped.
QImage ConvertedCopy(const uchar* rows, const Header& header) {
    QImage image(header.width, header.height, QImage::Format_RGB32);
    for (int y = 0; y < header.height; ++y) {
        const uchar* in = rows + header.bytesPerLine * y;
        QRgb* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < header.width; ++x, in += kBytesPerPixel)
            out[x] = qRgb(in[2], in[1], in[0]);
    }
    return image;
}

} // namespace

StoredPicture::StoredPicture(const QString& name) {
    const QResource resource(path(name));
    if (!resource.isValid())
        return;
    if (resource.compressionAlgorithm() != QResource::NoCompression) {
        const QByteArray data = resource.uncompressedData();
        const auto* bytes = reinterpret_cast<const uchar*>(data.constData());
        Header header;
        if (ReadHeader(bytes, data.size(), header))
            image_ = ConvertedCopy(bytes + kHeaderSize, header);
        return;
    }
    Header header;
    if (!ReadHeader(resource.data(), resource.size(), header))
        return;
    const uchar* rows = resource.data() + kHeaderSize;
    // The raster painter reads 32-bit pixels as whole words.
    if (QSysInfo::ByteOrder != QSysInfo::LittleEndian || quintptr(rows) % alignof(QRgb) != 0) {
        image_ = ConvertedCopy(rows, header);
        return;
    }
    // Read-only: anything that would write to it makes its own copy first.
    image_ = QImage(rows, header.width, header.height, header.bytesPerLine, QImage::Format_RGB32);
}

QString StoredPicture::path(const QString& name) {
    return QStringLiteral(":/bitmaps/") + name + QStringLiteral(".pix");
}

QSize StoredPicture::size(const QString& name) {
    const QResource resource(path(name));
    if (!resource.isValid())
        return {};
    // Only the header is read of data stored in place.
    const QByteArray data = resource.compressionAlgorithm() == QResource::NoCompression
                                ? QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                                          qsizetype(resource.size()))
                                : resource.uncompressedData();
    Header header;
    if (!ReadHeader(reinterpret_cast<const uchar*>(data.constData()), data.size(), header))
        return {};
    return QSize(header.width, header.height);
}
