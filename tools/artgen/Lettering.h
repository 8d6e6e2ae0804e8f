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
// the game's labels on metal and blue.
void DrawShadowedText(QPainter& painter, const QRectF& box, int flags, const QString& text,
                      const QColor& colour, const QColor& shadow = QColor(0, 0, 0, 150));
