#pragma once

#include <QPainter>
#include <QPointF>

// The six figures of the three stone pairs, drawn at any size so that the
// stones, the previews, the logo and the icon share one drawing.
enum class Figure {
    BlueRing,     // pair 1, the human's
    RedCross,     // pair 1, the computer's
    WhiteStone,   // pair 2, the human's
    BlackStone,   // pair 2, the computer's
    OrangeSmiley, // pair 3, the human's
    PurpleShades, // pair 3, the computer's (sunglasses)
};

// The figure of pair 1..3; human = the A picture, otherwise the B picture.
Figure PairFigure(int pair, bool human);

// Draws the figure with its soft shadow, centred on centre, radius r.
void DrawFigure(QPainter& painter, Figure figure, QPointF centre, qreal r);
