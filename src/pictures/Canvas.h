#pragma once

#include <QImage>
#include <QRect>

// Pictures are drawn at a scale of 1, 2 or 3 device pixels per layout pixel.
// A canvas carries its scale as its device pixel ratio, so a QPainter on it
// draws in layout pixels and the same drawing code serves every scale.

// A width x height (layout pixels) canvas at the given scale.
QImage NewCanvas(int width, int height, int scale, QImage::Format format = QImage::Format_RGB32);

// The scale a canvas was made at.
int ScaleOf(const QImage& canvas);

// The piece of a canvas at `area` (layout pixels), at the canvas's scale.
QImage CopyArea(const QImage& canvas, const QRect& area);
