#pragma once

#include <QImage>
#include <QString>

// Writes an opaque picture as an 8-bit RGB PNG file, zlib's strongest level,
// rows unfiltered. For the artwork's smooth shading unfiltered rows compress
// as well as filtered ones, and they are the cheapest for a reader to
// decode: a dense screen decodes several of these at start. Qt's own writer
// always filters. False when the file cannot be written.
bool WritePng(const QImage& image, const QString& path);
