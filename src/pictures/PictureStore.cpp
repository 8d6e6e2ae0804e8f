#include "PictureStore.h"

#include "StoredPicture.h"

#include <QBuffer>
#include <QHash>
#include <QImageReader>
#include <QResource>
#include <QtMath>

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

QPixmap MakeForRatio(const QString& name, qreal ratio) {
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

QString VariantPath(const QString& name, int scale) {
    return QStringLiteral(":/bitmaps/%1@%2x.png").arg(name).arg(scale);
}

int VariantScale(qreal ratio) {
    return qBound(1, qCeil(ratio - 1e-6), kMaxVariant);
}

QSize PictureSize(const QString& name) {
    return StoredPicture::size(name);
}

QImage DecodePicture(const QString& name, int scale) {
    // A copy of its own: the stored form is the program's read-only data.
    if (scale == 1)
        return StoredPicture(name).image().copy();
    return DecodeImage(ResourceBytes(VariantPath(name, scale)), "png");
}

QPixmap PictureForRatio(const QString& name, qreal ratio) {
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

QPixmap LoadPicture(const QString& name) {
    return PictureForRatio(name, 1.0);
}
