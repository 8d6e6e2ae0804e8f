#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>

// The built-in pictures by resource name ("F1Field1", "F1Button1A", ...).
// Each is stored as a compressed PNG drawn by the artwork generator for
// screens of ratio 1 (<name>.png) and at two and three times the resolution
// (<name>@2x.png, @3x.png) for denser screens.

// The bytes of a resource file: the program's own read-only data wrapped in
// place when the resource is stored uncompressed, otherwise an inflated copy.
QByteArray ResourceBytes(const QString& path);

// Decodes image data of a known format ("png", "bmp") with Qt's built-in
// reader, without loading any image plugin.
QImage DecodeImage(const QByteArray& data, const char* format);

// The resource path of the variant drawn at scale 1, 2 or 3.
QString VariantPath(const QString& name, int scale);

// The stored variant a device pixel ratio is drawn from: the exact one at
// 1, 2 and 3, otherwise the next larger one (3 above 3).
int VariantScale(qreal ratio);

// The picture's size in layout pixels, read from the 1x variant's header
// without decoding it; an invalid size when there is no such resource.
QSize PictureSize(const QString& name);

// The variant of that scale (1, 2 or 3) decoded into an image of its own,
// each call anew, with its words in the player's language
// (Relettering.h); a null image when there is no such resource.
QImage DecodePicture(const QString& name, int scale);

// The picture for a screen of that device pixel ratio: its device size is the
// layout size times the ratio and it carries the ratio, so it paints at the
// layout size. At 1, 2 and 3 it is the stored variant itself; in between, the
// next larger variant reduced with smooth filtering. Decoded or reduced once
// per name and ratio, then kept.
QPixmap PictureForRatio(const QString& name, qreal ratio);

// Starts decoding these pictures for a screen of that ratio on worker
// threads, in the order given (the longest first serves a start best);
// PictureForRatio then takes each result, waiting for it if it is not done.
// For the pictures of a window's first frame, while the window is still
// being created and shown.
void PrefetchPictures(const QStringList& names, qreal ratio);

// The picture as a screen of ratio 1 shows it (PictureForRatio at 1).
QPixmap LoadPicture(const QString& name);
