#include "Tiles.h"

#include "pictures/Canvas.h"
#include "pictures/Palette.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>

namespace {

constexpr int kInner = kCell - 1; // the tile without its grid line

void PaintCushion(QPainter& p, const QColor& light, const QColor& dark) {
    QRadialGradient g(QPointF(8.5, 7.5), 19.0);
    g.setColorAt(0.0, light);
    g.setColorAt(1.0, dark);
    p.fillRect(QRectF(0, 0, kInner, kInner), g);
}

void PaintSkyAndGrass(QPainter& p) {
    constexpr qreal horizon = 14.0;
    QLinearGradient sky(0, 0, 0, horizon);
    sky.setColorAt(0.0, QColor(120, 192, 250));
    sky.setColorAt(1.0, QColor(206, 236, 255));
    p.fillRect(QRectF(0, 0, kInner, horizon), sky);

    QLinearGradient grass(0, horizon, 0, kInner);
    grass.setColorAt(0.0, QColor(128, 206, 84));
    grass.setColorAt(1.0, QColor(74, 152, 50));
    p.fillRect(QRectF(0, horizon, kInner, kInner - horizon), grass);

    // A fringe of blades along the horizon so the two parts read as a meadow.
    QPainterPath blades;
    const qreal tips[] = {1.5, 5.0, 8.5, 12.0, 15.5, 19.0};
    blades.moveTo(0, horizon + 1);
    for (qreal tip : tips) {
        blades.lineTo(tip - 1.6, horizon + 0.5);
        blades.lineTo(tip, horizon - 2.6);
        blades.lineTo(tip + 1.6, horizon + 0.5);
    }
    blades.lineTo(kInner, horizon + 1);
    blades.lineTo(kInner, horizon + 2);
    blades.lineTo(0, horizon + 2);
    blades.closeSubpath();
    p.fillPath(blades, QColor(112, 194, 72));
}

void PaintGrid(QPainter& p, const QColor& line, const QColor& bevel) {
    p.fillRect(QRect(kInner, 0, 1, kCell), line);
    p.fillRect(QRect(0, kInner, kCell, 1), line);
    // A faint light edge opposite the line gives each cell a slight relief.
    p.fillRect(QRect(0, 0, kInner, 1), bevel);
    p.fillRect(QRect(0, 1, 1, kInner - 1), bevel);
}

// Shifts the inside of a tile (not its grid line) towards a colour.
void Tint(QImage& tile, const QColor& towards, qreal amount, qreal keepSaturation) {
    const int inner = kInner * ScaleOf(tile);
    for (int y = 0; y < inner; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(tile.scanLine(y));
        for (int x = 0; x < inner; ++x) {
            const QColor c = QColor::fromRgb(row[x]);
            const int grey = qGray(row[x]);
            auto mix = [&](int channel, int target) {
                const qreal desaturated = grey + (channel - grey) * keepSaturation;
                return std::clamp(int(desaturated + (target - desaturated) * amount + 0.5), 0, 255);
            };
            row[x] = qRgb(mix(c.red(), towards.red()), mix(c.green(), towards.green()),
                          mix(c.blue(), towards.blue()));
        }
    }
}

} // namespace

QImage BoardTile(int board, TileLook look, int scale) {
    QImage tile = NewCanvas(kCell, kCell, scale);
    tile.fill(Qt::white);
    {
        QPainter p(&tile);
        p.setRenderHint(QPainter::Antialiasing);
        switch (board) {
        case 2:
            PaintCushion(p, QColor(176, 230, 140), QColor(92, 170, 70));
            break;
        case 3:
            PaintSkyAndGrass(p);
            break;
        default:
            PaintCushion(p, QColor(255, 232, 150), QColor(246, 178, 62));
            break;
        }
        PaintGrid(p, Palette::Orange, board == 3 ? QColor(255, 255, 255, 70) : QColor(255, 255, 255, 110));
    }
    if (look == TileLook::Margin)
        Tint(tile, QColor(120, 110, 100), 0.38, 0.45);
    else if (look == TileLook::Stone && board != 3)
        Tint(tile, QColor(255, 255, 255), 0.22, 1.0);
    return tile;
}

QImage BoardPicture(int board, int scale) {
    const QImage play = BoardTile(board, TileLook::Play, scale);
    const QImage margin = BoardTile(board, TileLook::Margin, scale);
    QImage picture = NewCanvas(kCell * kBoardCells, kCell * kBoardCells, scale);
    QPainter p(&picture);
    for (int x = 0; x < kBoardCells; ++x)
        for (int y = 0; y < kBoardCells; ++y)
            p.drawImage(x * kCell, y * kCell, x == 0 || y == 0 ? margin : play);
    return picture;
}
