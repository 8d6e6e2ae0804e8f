#include "PixelCheck.h"

#include "widgets/PictureControl.h"

#include <QFile>
#include <QWidget>
#include <QtMath>

#include <limits>

namespace {

QImage Stored(const QString& path) {
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

// Whether `other` is painted over `picture`: it comes later among the
// children of their nearest common ancestor.
bool PaintedOver(const QWidget* other, const QWidget* picture) {
    for (const QWidget* a = other; a; a = a->parentWidget())
        for (const QWidget* b = picture; b; b = b->parentWidget())
            if (a != b && a->parentWidget() && a->parentWidget() == b->parentWidget()) {
                const QObjectList& siblings = a->parentWidget()->children();
                return siblings.indexOf(a) > siblings.indexOf(b);
            }
    return false;
}

} // namespace

QImage ExpectedPicture(const QString& name, qreal ratio) {
    if (ratio == 1.0)
        return Stored(QStringLiteral(":/bitmaps/%1.bmp").arg(name));
    const int scale = qMin(3, qCeil(ratio - 1e-6));
    const QImage variant = Stored(QStringLiteral(":/bitmaps/%1@%2x.png").arg(name).arg(scale));
    if (scale == ratio)
        return variant;
    const QSize size(qCeil(variant.width() * ratio / scale - 1e-6), qCeil(variant.height() * ratio / scale - 1e-6));
    return variant.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage EnlargedPicture(const QString& name, qreal ratio) {
    const QImage small = Stored(QStringLiteral(":/bitmaps/%1.bmp").arg(name));
    return small.scaled(qCeil(small.width() * ratio), qCeil(small.height() * ratio), Qt::IgnoreAspectRatio,
                        Qt::FastTransformation);
}

QRegion UncoveredPart(const PictureControl* picture) {
    const QWidget* window = picture->window();
    QRegion part(picture->rect());
    for (const QWidget* other : window->findChildren<QWidget*>()) {
        if (other == picture || !other->isVisible() || !PaintedOver(other, picture))
            continue;
        const QRect place(other->mapTo(window, QPoint(0, 0)) - picture->mapTo(window, QPoint(0, 0)), other->size());
        part -= place;
    }
    return part;
}

double Difference(const QImage& grab, const QImage& expected, const QPoint& origin, const QRegion& area,
                  qreal ratio) {
    double best = std::numeric_limits<double>::max();
    const QImage shot = grab.convertToFormat(QImage::Format_RGB32);
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            if (ratio == qRound(ratio) && (dx || dy))
                continue; // whole ratios place controls on whole pixels
            qint64 sum = 0;
            qint64 count = 0;
            for (const QRect& r : area) {
                // Device pixels wholly inside the layout rectangle.
                const int left = qCeil(r.left() * ratio), top = qCeil(r.top() * ratio);
                const int right = qFloor((r.right() + 1) * ratio), bottom = qFloor((r.bottom() + 1) * ratio);
                for (int y = top + 1; y < bottom - 1; ++y)
                    for (int x = left + 1; x < right - 1; ++x) {
                        const int gx = qFloor(origin.x() * ratio) + x + dx;
                        const int gy = qFloor(origin.y() * ratio) + y + dy;
                        if (x >= expected.width() || y >= expected.height() || gx < 0 || gy < 0 ||
                            gx >= shot.width() || gy >= shot.height())
                            continue;
                        const QRgb a = shot.pixel(gx, gy), b = expected.pixel(x, y);
                        sum += qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
                        ++count;
                    }
            }
            if (count > 0)
                best = qMin(best, double(sum) / (3.0 * count));
        }
    return best;
}
