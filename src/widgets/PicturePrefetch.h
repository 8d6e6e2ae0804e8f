#pragma once

class QWidget;

// Starts decoding, on worker threads, the pictures that the window's first
// frame shows: those of its PictureControls that are shown with it, at the
// ratio of the screen it opens on, the largest first. Called before the
// window is shown, so the decoding runs while Qt creates and maps it; each
// control's first paint then takes its picture (PrefetchPictures).
void PrefetchShownPictures(QWidget* window);
