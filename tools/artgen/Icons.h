#pragma once

#include <QImage>

// The application icon at one of the usual sizes (16 to 256 pixels): a
// rounded board tile with a line of stones, on a transparent ground.
QImage AppIcon(int size);
