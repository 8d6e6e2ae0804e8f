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

// BITMAPINFOHEADER, then the colours (BGRA, bottom row first), then the
// AND mask (1 bit a pixel, set where transparent, rows padded to 32 bits).
// The header's height counts both.
QByteArray BitmapBytes(const QImage& picture) {
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    const int size = argb.width();
    const int maskStride = ((size + 31) / 32) * 4;
    QByteArray out;
    AppendLe32(out, 40);
    AppendLe32(out, static_cast<quint32>(size));
    AppendLe32(out, static_cast<quint32>(size * 2));
    AppendLe16(out, 1);  // planes
    AppendLe16(out, 32); // bits per pixel
    AppendLe32(out, 0);  // no compression
    AppendLe32(out, static_cast<quint32>(size * size * 4 + maskStride * size));
    for (int i = 0; i < 4; ++i)
        AppendLe32(out, 0); // resolution and palette: unused
    for (int y = size - 1; y >= 0; --y)
        for (int x = 0; x < size; ++x)
            AppendLe32(out, static_cast<quint32>(argb.pixel(x, y))); // 0xAARRGGBB is B, G, R, A in memory
    for (int y = size - 1; y >= 0; --y) {
        QByteArray row(maskStride, '\0');
        for (int x = 0; x < size; ++x)
            if (qAlpha(argb.pixel(x, y)) == 0)
                row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
        out.append(row);
    }
    return out;
}

} // namespace

QByteArray IcoFileBytes(const QList<QImage>& pictures) {
    constexpr int kHeaderSize = 6, kEntrySize = 16;
    QList<QByteArray> images;
    for (const QImage& picture : pictures) {
        if (picture.width() != picture.height() || picture.width() < 1 || picture.width() > 256)
            return {};
        images.append(picture.width() == 256 ? PngBytes(picture) : BitmapBytes(picture));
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
