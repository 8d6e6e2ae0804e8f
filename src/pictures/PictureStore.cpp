#include "PictureStore.h"

#include "PicturePieces.h"
#include "Relettering.h"

#include <QBuffer>
#include <QHash>
#include <QImageReader>
#include <QPainter>
#include <QResource>
#include <QThreadPool>
#include <QtEndian>
#include <QtMath>

#include <cstring>
#include <future>
#include <memory>

namespace {

constexpr int kMaxVariant = 3;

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

// Decodes started by PrefetchPictures that no paint has taken yet. Only the
// GUI thread touches the table; the workers only fulfil their promises.
QHash<RatioKey, std::shared_future<QImage>>& Pending() {
    static QHash<RatioKey, std::shared_future<QImage>> pending;
    return pending;
}

// The threads the prefetched pictures decode on: two, so the two large
// pictures of a first frame (the background and the board) decode side by
// side; Qt's global pool would start a thread per picture, each costing
// more to start than its small picture takes to decode.
QThreadPool& Decoders() {
    static QThreadPool* pool = [] {
        auto* decoders = new QThreadPool;
        decoders->setMaxThreadCount(2);
        return decoders;
    }();
    return *pool;
}

// Safe on any thread: images and resources are, pixmaps are not.
QImage MakeImageForRatio(const QString& name, qreal ratio) {
    const int scale = VariantScale(ratio);
    QImage image = DecodePicture(name, scale);
    if (image.isNull())
        return {};
    if (ratio != scale) {
        const QSize layout = PictureSize(name);
        const QSize device(qCeil(layout.width() * ratio - 1e-6), qCeil(layout.height() * ratio - 1e-6));
        image = image.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    image.setDevicePixelRatio(ratio);
    return image;
}

QPixmap MakeForRatio(const QString& name, qreal ratio) {
    QImage image;
    const auto pending = Pending().constFind(RatioKey{name, ratio});
    if (pending != Pending().constEnd()) {
        image = pending.value().get();
        Pending().erase(pending);
    } else {
        image = MakeImageForRatio(name, ratio);
    }
    if (image.isNull())
        return {};
    return QPixmap::fromImage(std::move(image), Qt::NoFormatConversion);
}

qreal UsableRatio(qreal ratio) {
    return ratio > 0 ? ratio : 1.0;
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

QString VariantPath(const QString& name, int scale) {
    if (scale == 1)
        return QStringLiteral(":/bitmaps/%1.png").arg(name);
    return QStringLiteral(":/bitmaps/%1@%2x.png").arg(name).arg(scale);
}

int VariantScale(qreal ratio) {
    return qBound(1, qCeil(ratio - 1e-6), kMaxVariant);
}

QSize PictureSize(const QString& name) {
    if (!PiecesOf(name).empty()) {
        for (const PicturePiece& piece : DistinctPiecesOf(name))
            if (!PictureSize(piece.name).isValid())
                return {};
        return PiecedSize(name);
    }
    // A PNG file opens with its 8-byte signature and the IHDR chunk: length,
    // type, then width and height as big-endian 32-bit words.
    static constexpr char kSignature[] = "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR";
    constexpr qsizetype kSignatureSize = sizeof kSignature - 1;
    const QByteArray data = ResourceBytes(VariantPath(name, 1));
    if (data.size() < kSignatureSize + 8 || std::memcmp(data.constData(), kSignature, kSignatureSize) != 0)
        return {};
    const auto* size = reinterpret_cast<const uchar*>(data.constData()) + kSignatureSize;
    const quint32 width = qFromBigEndian<quint32>(size), height = qFromBigEndian<quint32>(size + 4);
    // Larger pictures are refused rather than trusted.
    constexpr quint32 kMaxSide = 16384;
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide)
        return {};
    return QSize(int(width), int(height));
}

QImage DecodePicture(const QString& name, int scale) {
    const std::vector<PicturePiece>& pieces = PiecesOf(name);
    if (pieces.empty())
        return InPlayersLanguage(name, scale, DecodeImage(ResourceBytes(VariantPath(name, scale)), "png"));
    // Put together from its pieces, each decoded once; what no piece covers
    // stays black.
    const QSize size = PictureSize(name);
    if (!size.isValid())
        return {};
    QImage whole(size * scale, QImage::Format_RGB32);
    whole.fill(Qt::black);
    QPainter painter(&whole);
    QHash<QString, QImage> decoded;
    for (const PicturePiece& piece : pieces) {
        auto found = decoded.find(piece.name);
        if (found == decoded.end())
            found = decoded.insert(piece.name, DecodePicture(piece.name, scale));
        painter.drawImage(piece.place.topLeft() * scale, found.value());
    }
    return whole;
}

void PrefetchPictures(const QStringList& names, qreal ratio) {
    ratio = UsableRatio(ratio);
    for (const QString& name : names) {
        const RatioKey key{name, ratio};
        if (Cache().contains(key) || Pending().contains(key))
            continue;
        auto promise = std::make_shared<std::promise<QImage>>();
        Pending().insert(key, promise->get_future().share());
        Decoders().start([promise, name, ratio] {
            promise->set_value(MakeImageForRatio(name, ratio));
        });
    }
}

QPixmap PictureForRatio(const QString& name, qreal ratio) {
    ratio = UsableRatio(ratio);
    const RatioKey key{name, ratio};
    auto found = Cache().constFind(key);
    if (found != Cache().constEnd())
        return found.value();
    const QPixmap picture = MakeForRatio(name, ratio);
    if (!picture.isNull())
        Cache().insert(key, picture);
    return picture;
}

QPixmap LoadPicture(const QString& name) {
    return PictureForRatio(name, 1.0);
}
