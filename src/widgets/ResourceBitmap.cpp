#include "ResourceBitmap.h"

QString BitmapPath(const QString& name) {
    return QStringLiteral(":/bitmaps/") + name + QStringLiteral(".bmp");
}

QPixmap LoadBitmap(const QString& name) {
    return QPixmap(BitmapPath(name), "BMP");
}
