#include "IcoFile.h"

#include <QBuffer>
#include <QtEndian>

namespace {

void AppendLe16(QByteArray& out, quint16 value) {
    const quint16 le = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&le), sizeof le);
}

void AppendLe32(QByteArray& out, quint32 value) {
    const quint32 le = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&le), sizeof le);
}

QByteArray PngBytes(const QImage& picture) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG"))
        return {};
    return png;
}

} // namespace

QByteArray IcoFileBytes(const QList<QImage>& pictures) {
    constexpr int kHeaderSize = 6, kEntrySize = 16;
    QList<QByteArray> images;
    for (const QImage& picture : pictures) {
        if (picture.width() != picture.height() || picture.width() < 1 || picture.width() > 256)
            return {};
        images.append(PngBytes(picture));
        if (images.last().isEmpty())
            return {};
    }
    QByteArray out;
    AppendLe16(out, 0); // reserved
    AppendLe16(out, 1); // an icon, not a cursor
    AppendLe16(out, static_cast<quint16>(images.size()));
    quint32 offset = kHeaderSize + kEntrySize * static_cast<quint32>(images.size());
    for (qsizetype i = 0; i < images.size(); ++i) {
        const int size = pictures[i].width();
        out.append(static_cast<char>(size == 256 ? 0 : size)); // 0 stands for 256
        out.append(static_cast<char>(size == 256 ? 0 : size));
        out.append('\0'); // no palette
        out.append('\0'); // reserved
        AppendLe16(out, 1);  // colour planes
        AppendLe16(out, 32); // bits per pixel
        AppendLe32(out, static_cast<quint32>(images[i].size()));
        AppendLe32(out, offset);
        offset += static_cast<quint32>(images[i].size());
    }
    for (const QByteArray& image : images)
        out.append(image);
    return out;
}
