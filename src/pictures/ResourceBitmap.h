#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

// The built-in pictures by resource name ("F1Field1", "F1Button1A", ...).
// Each is stored ready to paint for screens of ratio 1 (StoredPicture.h,
// made at build time from the artwork's 24-bit BMP) and as PNG variants drawn
// at two and three times the resolution (<name>@2x.png, @3x.png) for denser
// screens.

// The bytes of a resource file. The pictures are stored uncompressed, so
// this is the program's own read-only data wrapped in place, not a copy.
QByteArray ResourceBytes(const QString& path);

// Decodes image data of a known format ("png", "bmp") with Qt's built-in
// reader, without loading any image plugin.
QImage DecodeImage(const QByteArray& data, const char* format);

// The 1x bitmap as a decoded pixmap of its own, kept like BitmapForRatio's;
// a null pixmap when there is no such resource. (The windows paint the 1x
// pictures in place, see StoredPicture.h.)
QPixmap LoadBitmap(const QString& name);

// The resource path of the stored 1x picture, and of the variant drawn at
// scale 2 or 3.
QString BitmapPath(const QString& name);
QString VariantPath(const QString& name, int scale);

// The stored variant a device pixel ratio is drawn from: the exact one at
// 1, 2 and 3, otherwise the next larger one (3 above 3).
int VariantScale(qreal ratio);

// The picture's size in layout pixels, read from the stored picture's header
// without touching its rows; an invalid size when there is no such resource.
QSize BitmapSize(const QString& name);

// The picture for a screen of that device pixel ratio: its device size is the
// layout size times the ratio and it carries the ratio, so it paints at the
// layout size. At 1, 2 and 3 it is the stored variant itself; in between, the
// next larger variant reduced with smooth filtering. Decoded or reduced once
// per name and ratio, then kept.
QPixmap BitmapForRatio(const QString& name, qreal ratio);

// Drops every kept picture, so the next use decodes again (for measuring
// the decoding cost).
void ForgetDecodedBitmaps();

// How many decoded pictures are kept (for checking that painting at ratio 1
// keeps none).
int KeptBitmapCount();
