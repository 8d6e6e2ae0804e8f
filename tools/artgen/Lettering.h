#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QString>

// Arial when the system has it, otherwise the metric-compatible Liberation
// Sans, at a pixel size so that lettering does not depend on screen DPI.
QFont ArtFont(int pixelSize, bool bold = true, bool italic = false);

// Lettering with a soft dark shadow one pixel below-right, the look of
// the game's labels on metal and blue.
void DrawShadowedText(QPainter& painter, const QRectF& box, int flags, const QString& text,
                      const QColor& colour, const QColor& shadow = QColor(0, 0, 0, 150));
