#include "Figures.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRadialGradient>

namespace {

QPainterPath Disc(QPointF c, qreal r) {
    QPainterPath path;
    path.addEllipse(c, r, r);
    return path;
}

QPainterPath RingPath(QPointF c, qreal r) {
    QPainterPath path = Disc(c, r);
    path.addEllipse(c, r * 0.52, r * 0.52);
    path.setFillRule(Qt::OddEvenFill);
    return path;
}

QPainterPath CrossPath(QPointF c, qreal r) {
    const qreal k = r * 0.58;
    QPainterPath strokes;
    strokes.moveTo(c + QPointF(-k, -k));
    strokes.lineTo(c + QPointF(k, k));
    strokes.moveTo(c + QPointF(k, -k));
    strokes.lineTo(c + QPointF(-k, k));
    QPainterPathStroker stroker;
    stroker.setWidth(r * 0.5);
    stroker.setCapStyle(Qt::RoundCap);
    return stroker.createStroke(strokes).simplified();
}

QPainterPath Silhouette(Figure figure, QPointF c, qreal r) {
    switch (figure) {
    case Figure::BlueRing:
        return RingPath(c, r);
    case Figure::RedCross:
        return CrossPath(c, r);
    default:
        return Disc(c, r);
    }
}

// A glossy ball: light spot up-left, body colour, dark rim.
QRadialGradient Ball(QPointF c, qreal r, const QColor& light, const QColor& body, const QColor& rim) {
    QRadialGradient g(c, r * 1.05, c + QPointF(-r * 0.38, -r * 0.45));
    g.setColorAt(0.0, light);
    g.setColorAt(0.55, body);
    g.setColorAt(1.0, rim);
    return g;
}

void Glint(QPainter& p, QPointF c, qreal r, int alpha) {
    QRadialGradient g(c + QPointF(-r * 0.32, -r * 0.42), r * 0.42);
    g.setColorAt(0.0, QColor(255, 255, 255, alpha));
    g.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c + QPointF(-r * 0.32, -r * 0.42), r * 0.42, r * 0.32);
}

void FillOutlined(QPainter& p, const QPainterPath& path, const QBrush& fill, const QColor& outline,
                  qreal r) {
    p.setBrush(fill);
    p.setPen(QPen(outline, qMax(0.7, r * 0.08)));
    p.drawPath(path);
}

void DrawRing(QPainter& p, QPointF c, qreal r) {
    FillOutlined(p, RingPath(c, r), Ball(c, r, QColor(150, 196, 255), QColor(36, 104, 220), QColor(14, 52, 140)),
                 QColor(10, 40, 110), r);
    // Highlight along the upper-left of the band.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 150), qMax(0.8, r * 0.11), Qt::SolidLine, Qt::RoundCap));
    const qreal mid = r * 0.76;
    p.drawArc(QRectF(c.x() - mid, c.y() - mid, 2 * mid, 2 * mid), 100 * 16, 70 * 16);
}

void DrawCross(QPainter& p, QPointF c, qreal r) {
    QLinearGradient g(c + QPointF(-r, -r), c + QPointF(r, r));
    g.setColorAt(0.0, QColor(255, 128, 110));
    g.setColorAt(0.5, QColor(222, 36, 26));
    g.setColorAt(1.0, QColor(140, 14, 8));
    FillOutlined(p, CrossPath(c, r), g, QColor(110, 10, 5), r);
    const qreal k = r * 0.5;
    p.setPen(QPen(QColor(255, 255, 255, 120), qMax(0.7, r * 0.09), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(-k, -k - r * 0.08), c + QPointF(-k * 0.2, -k * 0.2 - r * 0.08));
}

void DrawStone(QPainter& p, QPointF c, qreal r, bool white) {
    if (white)
        FillOutlined(p, Disc(c, r), Ball(c, r, QColor(255, 255, 255), QColor(236, 238, 242), QColor(170, 176, 188)),
                     QColor(120, 126, 138), r);
    else
        FillOutlined(p, Disc(c, r), Ball(c, r, QColor(130, 136, 150), QColor(40, 43, 50), QColor(8, 9, 12)),
                     QColor(0, 0, 0), r);
    Glint(p, c, r, white ? 255 : 150);
}

void DrawSmile(QPainter& p, QPointF c, qreal r, qreal width, qreal depth, const QColor& ink) {
    QPainterPath smile;
    smile.moveTo(c + QPointF(-width, r * 0.18));
    smile.quadTo(c + QPointF(0, r * 0.18 + depth), c + QPointF(width, r * 0.18));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink, qMax(1.0, r * 0.13), Qt::SolidLine, Qt::RoundCap));
    p.drawPath(smile);
}

void DrawSmiley(QPainter& p, QPointF c, qreal r) {
    FillOutlined(p, Disc(c, r), Ball(c, r, QColor(255, 224, 140), QColor(255, 150, 30), QColor(204, 96, 0)),
                 QColor(150, 66, 0), r);
    Glint(p, c, r, 170);
    const QColor ink(70, 30, 0);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(c + QPointF(-r * 0.33, -r * 0.2), r * 0.11, r * 0.18);
    p.drawEllipse(c + QPointF(r * 0.33, -r * 0.2), r * 0.11, r * 0.18);
    DrawSmile(p, c, r, r * 0.5, r * 0.55, ink);
}

void DrawShades(QPainter& p, QPointF c, qreal r) {
    FillOutlined(p, Disc(c, r), Ball(c, r, QColor(226, 180, 255), QColor(150, 72, 212), QColor(84, 26, 138)),
                 QColor(58, 14, 100), r);
    const QColor ink(22, 14, 30);
    // Sunglasses: two dark lenses with a bridge and arms to the rim.
    const qreal eyeY = -r * 0.16;
    p.setPen(QPen(ink, qMax(0.9, r * 0.1)));
    p.drawLine(c + QPointF(-r * 0.92, eyeY - r * 0.05), c + QPointF(r * 0.92, eyeY - r * 0.05));
    for (qreal side : {-1.0, 1.0}) {
        const QRectF lens(c.x() + side * r * 0.36 - r * 0.33, c.y() + eyeY - r * 0.2, r * 0.66, r * 0.46);
        QLinearGradient g(lens.topLeft(), lens.bottomLeft());
        g.setColorAt(0.0, QColor(70, 80, 110));
        g.setColorAt(0.5, QColor(16, 16, 26));
        g.setColorAt(1.0, QColor(4, 4, 8));
        p.setPen(QPen(ink, qMax(0.6, r * 0.06)));
        p.setBrush(g);
        p.drawRoundedRect(lens, r * 0.14, r * 0.18);
        p.setPen(QPen(QColor(255, 255, 255, 160), qMax(0.6, r * 0.07), Qt::SolidLine, Qt::RoundCap));
        p.drawLine(lens.topLeft() + QPointF(r * 0.14, r * 0.12), lens.topLeft() + QPointF(r * 0.3, r * 0.12));
    }
    DrawSmile(p, c + QPointF(r * 0.06, r * 0.06), r, r * 0.36, r * 0.3, ink);
}

} // namespace

Figure PairFigure(int pair, bool human) {
    switch (pair) {
    case 2:
        return human ? Figure::WhiteStone : Figure::BlackStone;
    case 3:
        return human ? Figure::OrangeSmiley : Figure::PurpleShades;
    default:
        return human ? Figure::BlueRing : Figure::RedCross;
    }
}

void DrawFigure(QPainter& painter, Figure figure, QPointF centre, qreal r) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Soft shadow: the silhouette twice, offset down-right, faint.
    const QPainterPath shadow = Silhouette(figure, centre, r);
    painter.setPen(Qt::NoPen);
    painter.fillPath(shadow.translated(r * 0.1, r * 0.16), QColor(0, 0, 0, 45));
    painter.fillPath(shadow.translated(r * 0.05, r * 0.08), QColor(0, 0, 0, 40));
    switch (figure) {
    case Figure::BlueRing:
        DrawRing(painter, centre, r);
        break;
    case Figure::RedCross:
        DrawCross(painter, centre, r);
        break;
    case Figure::WhiteStone:
        DrawStone(painter, centre, r, true);
        break;
    case Figure::BlackStone:
        DrawStone(painter, centre, r, false);
        break;
    case Figure::OrangeSmiley:
        DrawSmiley(painter, centre, r);
        break;
    case Figure::PurpleShades:
        DrawShades(painter, centre, r);
        break;
    }
    painter.restore();
}
