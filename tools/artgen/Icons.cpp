#include "Icons.h"

#include "Figures.h"
#include "pictures/Palette.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

QImage AppIcon(int size) {
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    const qreal edge = qMax(1.0, s / 32.0);
    const QRectF tile(edge / 2 + s * 0.02, edge / 2 + s * 0.02, s * 0.96 - edge, s * 0.96 - edge);
    const qreal radius = s * 0.2;

    QPainterPath shape;
    shape.addRoundedRect(tile, radius, radius);
    QRadialGradient board(tile.topLeft() + QPointF(s * 0.3, s * 0.25), s * 0.95);
    board.setColorAt(0.0, QColor(255, 236, 160));
    board.setColorAt(1.0, QColor(242, 170, 52));
    p.fillPath(shape, board);

    // Grid: fewer lines on small icons so they stay legible.
    const int lines = size >= 48 ? 5 : (size >= 24 ? 3 : 0);
    if (lines > 0) {
        p.save();
        p.setClipPath(shape);
        p.setPen(QPen(QColor(238, 128, 22, 170), qMax(1.0, s / 96.0)));
        for (int i = 1; i <= lines; ++i) {
            const qreal k = tile.left() + tile.width() * i / (lines + 1);
            p.drawLine(QPointF(k, tile.top()), QPointF(k, tile.bottom()));
            const qreal j = tile.top() + tile.height() * i / (lines + 1);
            p.drawLine(QPointF(tile.left(), j), QPointF(tile.right(), j));
        }
        p.restore();
    }

    // A diagonal line of stones on the grid's crossings, lower left to upper
    // right: five when there is room, three on the smaller icons.
    const int stones = lines > 0 ? lines : 3;
    const qreal span = lines > 0 ? tile.width() * (lines - 1) / (lines + 1) : tile.width() * 0.56;
    const qreal step = span / (stones - 1);
    const qreal r = step * (lines == 5 ? 0.46 : 0.5);
    const QPointF start = tile.center() + QPointF(-span / 2, span / 2);
    for (int i = 0; i < stones; ++i)
        DrawFigure(p, Figure::BlackStone, start + QPointF(step * i, -step * i), r);

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Palette::BlueDark, edge));
    p.drawPath(shape);
    if (size >= 32) {
        p.setPen(QPen(QColor(255, 255, 255, 120), edge * 0.8));
        p.drawRoundedRect(tile.adjusted(edge, edge, -edge, -edge), radius - edge, radius - edge);
    }
    return icon;
}
