#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// An opaque picture in the form the game paints its 1x pictures from in
// place (src/pictures/StoredPictureFormat.h).
QByteArray EncodeStoredPicture(const QImage& image);

// Writes EncodeStoredPicture(image) to path; false when the file cannot be
// written.
bool WriteStoredPicture(const QImage& image, const QString& path);
