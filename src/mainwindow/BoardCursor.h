#pragma once

#include <QPoint>
#include <QWidget>

// The keyboard's cell on the board: a frame drawn over one cell of the
// field, above the stones, that the arrow keys move. It takes no mouse
// input, so clicks reach the board and the stones beneath as before.
class BoardCursor : public QWidget {
    Q_OBJECT
public:
    // field: the board picture whose cells the cursor walks; cellSize its
    // cell width in layout pixels.
    BoardCursor(QWidget* window, const QWidget* field, int cellSize);

    // The cell (X, Y) of the board the cursor is on.
    QPoint Cell() const { return cell_; }
    // Shows the cursor on the cell, kept within the playable cells.
    void ShowAt(QPoint cell);
    // Moves it by whole cells, stopping at the edge of the field.
    void MoveBy(int dx, int dy) { ShowAt(cell_ + QPoint(dx, dy)); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QWidget* field_;
    int cellSize_;
    QPoint cell_;
};
