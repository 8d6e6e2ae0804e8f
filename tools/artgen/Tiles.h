#pragma once

#include "pictures/PicturePieces.h"

#include <QImage>

// Board cells. Every board is one 24 x 24 tile repeated 20 x 20 times; the
// orange grid line is the tile's last column and last row, so tiles placed
// side by side draw the lattice between them.
constexpr int kCell = kBoardCell;

enum class TileLook {
    Play,   // a playable cell
    Margin, // column 0 and row 0, which are never played: darker and greyer
    Stone,  // the cell behind a stone picture
};

// One 24 x 24 tile of board 1 (yellow-orange), 2 (green) or 3 (sky and grass),
// drawn at scale 1, 2 or 3 (see Canvas.h).
QImage BoardTile(int board, TileLook look, int scale);

// The 480 x 480 board picture with its margin band along the top and left.
QImage BoardPicture(int board, int scale);
