#pragma once

#include "Catalogue.h"

#include <QString>

// For looking at the artwork without the game: composes the main window
// and each dialog from the pictures as the windows lay them out, with
// sample texts, and writes them as PNG files into folder. Returns false
// when a file cannot be written.
bool WriteMockWindows(const PictureSet& pictures, const QString& folder);
