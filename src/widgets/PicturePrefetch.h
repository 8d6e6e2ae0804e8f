#pragma once

#include <QStringList>

class QWidget;

// The pictures that the window's first frame shows: those of its
// PictureControls that are shown with it (the pieces of a picture stored in
// pieces), the largest first, each once.
QStringList ShownPictures(const QWidget* window);

// Starts decoding ShownPictures on worker threads, at the ratio of the
// screen the window opens on. Called before the window is shown, so the
// decoding runs while Qt creates and maps it; each control's first paint
// then takes its picture (PrefetchPictures).
void PrefetchShownPictures(QWidget* window);
