#pragma once

#include <QRect>
#include <QString>

#include <vector>

// Pictures stored in pieces rather than whole, so that a first frame
// decodes and keeps fewer pixels: the board, a grid of two tiles (the
// margin's along its top row and left column, the field's everywhere else),
// and the main window's background, stored without the square that the
// board always covers. The artwork generator cuts the pieces from the whole
// pictures it draws, by this same table.

// The board: cells of this side (layout pixels), this many across and down,
// and its place in the main window (and in the window's background).
inline constexpr int kBoardCell = 24;
inline constexpr int kBoardCells = 20;
inline constexpr QRect kBoardPlace(219, 77, kBoardCell * kBoardCells, kBoardCell * kBoardCells);

struct PicturePiece {
    QString name; // a picture of its own
    QRect place;  // where it goes in the whole, in layout pixels
};

// The pieces of a picture, in painting order; empty for a picture stored
// whole. The pieces of a background leave out the place of what always
// covers it; nothing is painted there.
const std::vector<PicturePiece>& PiecesOf(const QString& name);

// The size of a picture stored in pieces, from the table alone (the
// rectangle around its pieces); empty for a picture stored whole.
QSize PiecedSize(const QString& name);

// The distinct pieces of a picture, each once, at the first place it goes.
std::vector<PicturePiece> DistinctPiecesOf(const QString& name);
