#include "PicturePieces.h"

#include <QHash>

namespace {

// The main window's background is 751 x 600: one column and row more than
// the window, as drawn.
constexpr QRect kMainBackground(0, 0, 751, 600);

std::vector<PicturePiece> BoardPieces(const QString& board) {
    const QString margin = board + QStringLiteral("Margin"), field = board + QStringLiteral("Play");
    std::vector<PicturePiece> pieces;
    pieces.reserve(kBoardCells * kBoardCells);
    for (int y = 0; y < kBoardCells; ++y)
        for (int x = 0; x < kBoardCells; ++x)
            pieces.push_back({x == 0 || y == 0 ? margin : field,
                              QRect(x * kBoardCell, y * kBoardCell, kBoardCell, kBoardCell)});
    return pieces;
}

// The part of the board's place left out of the background: the board's
// place shrunk to a grid of four layout pixels, so that at ratios of quarter
// steps (1.25, 1.5, 1.75) every piece starts on a whole device pixel and is
// reduced from the denser variant exactly like the whole.
QRect BackgroundHole() {
    constexpr int kGrid = 4;
    const int left = (kBoardPlace.left() + kGrid - 1) / kGrid * kGrid;
    const int top = (kBoardPlace.top() + kGrid - 1) / kGrid * kGrid;
    const int right = (kBoardPlace.right() + 1) / kGrid * kGrid;
    const int bottom = (kBoardPlace.bottom() + 1) / kGrid * kGrid;
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

std::vector<PicturePiece> BackgroundPieces(const QString& background) {
    const QRect whole = kMainBackground, hole = BackgroundHole();
    return {
        {background + QStringLiteral("Top"), QRect(0, 0, whole.width(), hole.top())},
        {background + QStringLiteral("Left"), QRect(0, hole.top(), hole.left(), hole.height())},
        {background + QStringLiteral("Right"),
         QRect(hole.right() + 1, hole.top(), whole.right() - hole.right(), hole.height())},
        {background + QStringLiteral("Bottom"),
         QRect(0, hole.bottom() + 1, whole.width(), whole.bottom() - hole.bottom())},
    };
}

QHash<QString, std::vector<PicturePiece>> MakeTable() {
    QHash<QString, std::vector<PicturePiece>> table;
    for (int n = 1; n <= 3; ++n) {
        const QString board = QStringLiteral("F1Field%1").arg(n);
        table.insert(board, BoardPieces(board));
    }
    table.insert(QStringLiteral("F1Background"), BackgroundPieces(QStringLiteral("F1Background")));
    return table;
}

} // namespace

const std::vector<PicturePiece>& PiecesOf(const QString& name) {
    static const QHash<QString, std::vector<PicturePiece>> table = MakeTable();
    static const std::vector<PicturePiece> none;
    const auto found = table.constFind(name);
    return found == table.constEnd() ? none : found.value();
}

QSize PiecedSize(const QString& name) {
    QRect whole;
    for (const PicturePiece& piece : PiecesOf(name))
        whole |= piece.place;
    return whole.size();
}

std::vector<PicturePiece> DistinctPiecesOf(const QString& name) {
    std::vector<PicturePiece> distinct;
    for (const PicturePiece& piece : PiecesOf(name)) {
        bool seen = false;
        for (const PicturePiece& kept : distinct)
            seen = seen || kept.name == piece.name;
        if (!seen)
            distinct.push_back(piece);
    }
    return distinct;
}
