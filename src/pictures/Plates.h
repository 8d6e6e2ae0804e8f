#pragma once

#include "pictures/Lettering.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QString>

// Button and title pictures. Each is drawn over `under`, the piece of the
// window surface it will cover, so the rounded corners blend in; it takes
// the scale of `under`.

constexpr int kPlateWidth = 140;
constexpr int kPlateHeight = 25;

// A 140 x 25 command button: grey metal plate with the caption in
// `lettering` (white for the normal look, yellow or orange highlighted).
QImage ButtonPlate(const QImage& under, const QString& caption, const QColor& lettering,
                   const LetteringOptions& options = {});

// A 140 x 25 title band for the top-left corner of a dialog.
QImage TitlePlate(const QImage& under, const QString& title, const LetteringOptions& options = {});

// A plate's word alone, for lettering a drawn plate anew: the area (layout
// pixels of the plate) that holds the word and nothing but what Erase*
// redraws there, the erasing, and the word as the plate draws it. The
// painter is on the plate, in layout pixels.
QRegion ButtonWordArea();
void EraseButtonWord(QPainter& painter);
void DrawButtonWord(QPainter& painter, const QString& caption, const QColor& lettering,
                    const LetteringOptions& options);
QRegion TitleWordArea();
void EraseTitleWord(QPainter& painter);
void DrawTitleWord(QPainter& painter, const QString& title, const LetteringOptions& options);

enum class DiscSymbol { Minus, Cross };

// A 23 x 22 window button: a blue disc with a white symbol; dark = the
// highlighted look.
QImage WindowDisc(const QImage& under, DiscSymbol symbol, bool dark);

// The dialog surface, for pictures that sit on a plain dialog.
QImage DialogSurface(int width, int height, int scale);
