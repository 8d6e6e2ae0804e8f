#include "Emblem.h"

#include "Figures.h"
#include "pictures/Palette.h"
#include "pictures/Plates.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

void DrawEmblem(QPainter& p, const QRectF& box) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c = box.center();
    const qreal R = qMin(box.width(), box.height()) / 2.0 - 1.5;

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawEllipse(c + QPointF(0.6, 1.2), R, R);

    // Gold ring.
    QLinearGradient gold(c + QPointF(0, -R), c + QPointF(0, R));
    gold.setColorAt(0.0, QColor(255, 214, 120));
    gold.setColorAt(0.5, Palette::Orange);
    gold.setColorAt(1.0, QColor(170, 80, 4));
    p.setBrush(gold);
    p.setPen(QPen(QColor(130, 60, 0), 1.0));
    p.drawEllipse(c, R, R);

    // The board inside it, with a cross of grid lines between four cells.
    const qreal inner = R * 0.86;
    QPainterPath disc;
    disc.addEllipse(c, inner, inner);
    QRadialGradient board(c + QPointF(-inner * 0.3, -inner * 0.35), inner * 1.3);
    board.setColorAt(0.0, QColor(255, 236, 168));
    board.setColorAt(1.0, QColor(240, 170, 56));
    p.fillPath(disc, board);
    p.save();
    p.setClipPath(disc);
    p.setPen(QPen(Palette::Orange, qMax(1.0, R * 0.04)));
    const qreal cell = inner * 0.66;
    for (qreal k : {-cell, 0.0, cell}) {
        p.drawLine(c + QPointF(k, -inner), c + QPointF(k, inner));
        p.drawLine(c + QPointF(-inner, k), c + QPointF(inner, k));
    }
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Palette::BlueDark, qMax(1.0, R * 0.05)));
    p.drawEllipse(c, inner, inner);

    const qreal half = cell / 2.0;
    const qreal r = cell * 0.4;
    DrawFigure(p, Figure::BlueRing, c + QPointF(-half, -half), r);
    DrawFigure(p, Figure::RedCross, c + QPointF(half, -half), r);
    DrawFigure(p, Figure::OrangeSmiley, c + QPointF(-half, half), r);
    DrawFigure(p, Figure::PurpleShades, c + QPointF(half, half), r);

    // Glass over the top half.
    QLinearGradient glass(c + QPointF(0, -inner), c);
    glass.setColorAt(0.0, QColor(255, 255, 255, 120));
    glass.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glass);
    p.drawEllipse(QRectF(c.x() - inner * 0.78, c.y() - inner * 0.96, inner * 1.56, inner * 0.98));
    p.restore();
}

QImage LogoPicture(int scale) {
    QImage logo = DialogSurface(74, 74, scale);
    QPainter p(&logo);
    DrawEmblem(p, QRectF(0, 0, 74, 74));
    return logo;
}
