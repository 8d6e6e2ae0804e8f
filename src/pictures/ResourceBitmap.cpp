#include "ResourceBitmap.h"

#include "StoredPicture.h"

#include <QBuffer>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QResource>
#include <QtEndian>
#include <QtMath>

#include <cstring>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace {

constexpr int kMaxVariant = 3;

quint32 U32BigEndian(const uchar* at) { return qFromBigEndian<quint32>(at); }

// A PNG of 8-bit RGB rows without filters in stored (uncompressed) deflate
// blocks, as the artwork generator writes the 2x pictures: its rows are
// copied out directly. Null for any other PNG, which Qt's reader decodes.
QImage DecodeStoredPng(const QByteArray& data) {
    const auto* bytes = reinterpret_cast<const uchar*>(data.constData());
    const qsizetype size = data.size();
    if (size < 8 + 25 || !data.startsWith("\x89PNG\r\n\x1a\n") || std::memcmp(bytes + 12, "IHDR", 4) != 0)
        return {};
    const quint32 width = U32BigEndian(bytes + 16), height = U32BigEndian(bytes + 20);
    if (width == 0 || height == 0 || width > 16384 || height > 16384 || bytes[24] != 8 || bytes[25] != 2 ||
        bytes[28] != 0)
        return {};
    // The one IDAT chunk after the header.
    const qsizetype idat = 8 + 25;
    if (size < idat + 8 || std::memcmp(bytes + idat + 4, "IDAT", 4) != 0)
        return {};
    const qsizetype zlibLength = U32BigEndian(bytes + idat);
    const uchar* zlib = bytes + idat + 8;
    if (idat + 8 + zlibLength > size || zlibLength < 2 + 4 || (zlib[0] & 0x0f) != 8)
        return {};

    const qsizetype rowBytes = 1 + 3 * qsizetype(width);
    QImage image(int(width), int(height), QImage::Format_RGB32);
    qsizetype at = 2;         // past the zlib header
    qsizetype blockLeft = 0;  // bytes left in the current stored block
    bool lastBlock = false;
    for (quint32 y = 0; y < height; ++y) {
        QRgb* out = reinterpret_cast<QRgb*>(image.scanLine(int(y)));
        uchar pixel[3];
        int filled = 0;
        quint32 x = 0;
        for (qsizetype i = 0; i < rowBytes;) {
            if (blockLeft == 0) {
                if (lastBlock || at + 5 > zlibLength || (zlib[at] & 0x06) != 0)
                    return {}; // past the end, or a compressed block
                lastBlock = zlib[at] & 1;
                blockLeft = zlib[at + 1] | (zlib[at + 2] << 8);
                at += 5;
                if (at + blockLeft > zlibLength)
                    return {};
                continue;
            }
            const uchar* in = zlib + at;
            qsizetype take = qMin(blockLeft, rowBytes - i);
            if (i == 0) {
                if (*in != 0)
                    return {}; // a filtered row
                ++in;
                ++i;
                --take;
                ++at;
                --blockLeft;
            }
            qsizetype k = 0;
            // A pixel split between two blocks is completed byte by byte.
            for (; k < take && filled > 0; ++k) {
                pixel[filled++] = in[k];
                if (filled == 3) {
                    out[x++] = qRgb(pixel[0], pixel[1], pixel[2]);
                    filled = 0;
                }
            }
            for (; k + 3 <= take; k += 3)
                out[x++] = qRgb(in[k], in[k + 1], in[k + 2]);
            for (; k < take; ++k)
                pixel[filled++] = in[k];
            i += take;
            at += take;
            blockLeft -= take;
        }
    }
    return image;
}

// The stored bytes are read once, into the decoded image; afterwards their
// pages of the program's file need not stay in memory (they are read again
// from the file should the picture be decoded once more).
void ReleaseStoredPages(const QString& path, const QByteArray& data) {
#ifdef Q_OS_LINUX
    // Only data read in place from the program's file, not an inflated copy.
    if (data.size() > 0 && QResource(path).compressionAlgorithm() == QResource::NoCompression) {
        static const quintptr page = quintptr(sysconf(_SC_PAGESIZE));
        const quintptr begin = (quintptr(data.constData()) + page - 1) / page * page;
        const quintptr end = (quintptr(data.constData()) + quintptr(data.size())) / page * page;
        if (end > begin)
            madvise(reinterpret_cast<void*>(begin), end - begin, MADV_DONTNEED);
    }
#else
    Q_UNUSED(path);
    Q_UNUSED(data);
#endif
}

QImage DecodeVariant(const QString& name, int scale) {
    if (scale == 1) {
        // A copy of its own, to be kept: the stored rows are then let go.
        QImage image = StoredPicture(name).image().copy();
        StoredPicture::releaseStoredData();
        return image;
    }
    const QString path = VariantPath(name, scale);
    const QByteArray data = ResourceBytes(path);
    QImage image = DecodeStoredPng(data);
    if (image.isNull())
        image = DecodeImage(data, "png");
    ReleaseStoredPages(path, data);
    return image;
}

struct RatioKey {
    QString name;
    qreal ratio;
    bool operator==(const RatioKey& other) const { return name == other.name && ratio == other.ratio; }
};

size_t qHash(const RatioKey& key, size_t seed = 0) {
    return qHashMulti(seed, key.name, key.ratio);
}

QHash<RatioKey, QPixmap>& Cache() {
    static QHash<RatioKey, QPixmap> cache;
    return cache;
}

QPixmap MakeForRatio(const QString& name, qreal ratio) {
    const int scale = VariantScale(ratio);
    QImage image = DecodeVariant(name, scale);
    if (image.isNull())
        return {};
    if (ratio != scale) {
        const QSize layout = BitmapSize(name);
        const QSize device(qCeil(layout.width() * ratio - 1e-6), qCeil(layout.height() * ratio - 1e-6));
        image = image.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    image.setDevicePixelRatio(ratio);
    return QPixmap::fromImage(std::move(image), Qt::NoFormatConversion);
}

} // namespace

QByteArray ResourceBytes(const QString& path) {
    const QResource resource(path);
    if (!resource.isValid())
        return {};
    if (resource.compressionAlgorithm() != QResource::NoCompression)
        return resource.uncompressedData();
    return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), resource.size());
}

QImage DecodeImage(const QByteArray& data, const char* format) {
    QByteArray bytes = data; // shares the data; the buffer only reads it
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    // With detection on, the reader first asks every image plugin whether it
    // reads the format, loading all of them; the built-in readers serve.
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QString BitmapPath(const QString& name) {
    return StoredPicture::path(name);
}

QString VariantPath(const QString& name, int scale) {
    return QStringLiteral(":/bitmaps/%1@%2x.png").arg(name).arg(scale);
}

int VariantScale(qreal ratio) {
    return qBound(1, qCeil(ratio - 1e-6), kMaxVariant);
}

QSize BitmapSize(const QString& name) {
    return StoredPicture::size(name);
}

QPixmap LoadBitmap(const QString& name) {
    return BitmapForRatio(name, 1.0);
}

QPixmap BitmapForRatio(const QString& name, qreal ratio) {
    if (!(ratio > 0))
        ratio = 1.0;
    const RatioKey key{name, ratio};
    auto found = Cache().constFind(key);
    if (found != Cache().constEnd())
        return found.value();
    const QPixmap picture = MakeForRatio(name, ratio);
    if (!picture.isNull())
        Cache().insert(key, picture);
    return picture;
}

void ForgetDecodedBitmaps() {
    Cache().clear();
}

int KeptBitmapCount() {
    return int(Cache().size());
}
