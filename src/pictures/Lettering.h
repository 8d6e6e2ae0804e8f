#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QString>

// Registers the faces of the game's typeface found in folder (the copies the
// program carries, and the bold italic of the titles), so the pictures are
// lettered from those files whatever fonts the system has. Returns what went
// wrong, empty when all are loaded.
QString LoadLetteringFonts(const QString& folder);

// The game's typeface at a pixel size, so that lettering does not depend on
// screen DPI.
QFont ArtFont(int pixelSize, bool bold = true, bool italic = false);

// Lettering with a soft dark shadow one pixel below-right, the look of
// the game's labels on metal and blue; a transparent shadow, none.
void DrawShadowedText(QPainter& painter, const QRectF& box, int flags, const QString& text,
                      const QColor& colour, const QColor& shadow = QColor(0, 0, 0, 150));

// How a word is set in the room it has.
struct LetteringOptions {
    // A word wider than its room is set narrower. Off only in the tests, to
    // show that their check finds a word that runs past its room.
    bool narrow = true;
    // The bold italic face is registered (the generator's lettering fonts);
    // without it, italic lettering is the bold face slanted.
    bool trueItalic = false;
};

// DrawShadowedText with the painter's font, squeezed horizontally about
// the box's anchor (its left edge, or its centre when centred) when the
// text's advance is wider than room (which leaves a pixel for the shadow).
void DrawFittedText(QPainter& painter, const QRectF& box, int flags, const QString& text, const QColor& colour,
                    const QColor& shadow, qreal room, const LetteringOptions& options);
