#pragma once

#include "pictures/PicturePieces.h"

#include <QPoint>
#include <QRect>

// Where the windows place their controls over the pictures: the windows
// lay their controls out by it, the artwork generator leaves room for them
// in the backgrounds and cuts the button plates from the surface there.
namespace Layout {

// Main window.
constexpr QRect kMainClient(0, 0, 750, 599);
constexpr int kMainCorner = 49; // diameter of the corner ellipses
constexpr QRect kField = kBoardPlace;
constexpr QRect kStatusLabels[3] = {QRect(95, 124, 45, 13), QRect(95, 196, 45, 13), QRect(95, 272, 45, 13)};
constexpr QPoint CommandButton(int index) { return QPoint(52, 328 + 32 * index); } // index 0..5
constexpr QPoint kMinimizeA(636, 40);
constexpr QPoint kMinimizeB(636, 39);
constexpr QPoint kCloseA(660, 40);
constexpr QPoint kCloseB(660, 39);

// About dialog.
constexpr QRect kAboutClient(0, 0, 383, 201);
constexpr QRect kAboutVersion(56, 164, 69, 14);
constexpr QPoint kAboutOk(232, 164);

} // namespace Layout
