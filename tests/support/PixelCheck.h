#pragma once

#include <QImage>
#include <QRegion>
#include <QString>

class PictureControl;
class QWidget;

// Helpers to check what a window grab shows, in device pixels.

// The stored picture of that name for a device pixel ratio, read straight
// from the resources: the @2x/@3x PNG at 2 and 3, the BMP at 1, and at a
// fractional ratio the next larger one reduced with smooth filtering.
QImage ExpectedPicture(const QString& name, qreal ratio);

// The 1x bitmap enlarged pixel by pixel to the ratio: what a picture looks
// like when no variant fits.
QImage EnlargedPicture(const QString& name, qreal ratio);

// The part of a picture control (in its own layout pixels) that nothing
// else of its window covers.
QRegion UncoveredPart(const PictureControl* picture);

// The mean difference per colour channel between the grab and `expected`
// over `area` (the control's layout pixels, placed at `origin` in the
// window), trying shifts of up to one device pixel, since at a fractional
// ratio a control may start half-way into a device pixel.
double Difference(const QImage& grab, const QImage& expected, const QPoint& origin, const QRegion& area,
                  qreal ratio);
