#pragma once

#include <QImage>
#include <QMap>
#include <QString>

// Every built-in bitmap of the game by its resource name.
using PictureSet = QMap<QString, QImage>;

PictureSet DrawAllBitmaps();
