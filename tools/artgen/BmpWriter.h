#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// The game's bitmaps are plain uncompressed 24-bit BMP files with a fixed
// header layout (54-byte headers, 2834 pixels per metre, a two-byte zero
// tail counted in the image size). Qt's own BMP writer differs in those
// details, so the generator writes the files itself.
QByteArray EncodeBmp24(const QImage& image);

// Writes EncodeBmp24(image) to path; false when the file cannot be written.
bool WriteBmp24(const QImage& image, const QString& path);
