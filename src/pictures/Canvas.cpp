/*
 * Converts layout sizes to device pixels, using the scale each canvas carries.
 */
#include "Canvas.h"

#include <QtMath>

QImage NewCanvas(int width, int height, int scale, QImage::Format format) {
    // The pixels start uninitialised, so fill them before reading.
    QImage canvas(width * scale, height * scale, format);
    canvas.setDevicePixelRatio(scale);
    return canvas;
}

int ScaleOf(const QImage& canvas) {
    return qRound(canvas.devicePixelRatio());
}

QImage CopyArea(const QImage& canvas, const QRect& area) {
    const int scale = ScaleOf(canvas);
    // QImage::copy takes device pixels: x 10 at scale 2 becomes 20.
    QImage piece = canvas.copy(area.x() * scale, area.y() * scale, area.width() * scale, area.height() * scale);
    piece.setDevicePixelRatio(scale);
    return piece;
}
