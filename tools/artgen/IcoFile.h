#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

// A Windows icon file holding each picture as one image, stored as PNG
// (every Windows from Vista reads PNG entries, and they are smaller than
// bitmaps with masks). Pictures must be square, 1 to 256 pixels, with an
// alpha channel; an empty array when one is not or cannot be encoded.
QByteArray IcoFileBytes(const QList<QImage>& pictures);
