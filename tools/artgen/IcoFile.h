#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

// A Windows icon file holding each picture as one image: the 256-pixel one
// as PNG (Windows reads PNG entries from Vista on, and at that size they are
// far smaller), the others as 32-bit bitmaps with their mask, which every
// reader takes (Windows' own icon loader in some places, and wine's shell,
// draw nothing for a small PNG entry). Pictures must be square, 1 to 256
// pixels; an empty array when one is not or cannot be encoded.
QByteArray IcoFileBytes(const QList<QImage>& pictures);
