#include "BoardCursor.h"

#include "game/Board.h"

#include <QPainter>

BoardCursor::BoardCursor(QWidget* window, const QWidget* field, int cellSize)
    : QWidget(window), field_(field), cellSize_(cellSize) {
    setObjectName(QStringLiteral("BoardCursor"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    resize(cellSize, cellSize);
    hide();
}

void BoardCursor::ShowAt(QPoint cell) {
    using quinarelle::Board;
    cell_ = QPoint(qBound(Board::FieldMin, cell.x(), Board::FieldMax),
                   qBound(Board::FieldMin, cell.y(), Board::FieldMax));
    move(field_->pos() + cell_ * cellSize_);
    show();
    // Stones laid since are above it.
    raise();
}

void BoardCursor::paintEvent(QPaintEvent*) {
    // A dark frame inside a light one reads on every board and stone.
    QPainter painter(this);
    const QRectF cell = QRectF(rect());
    painter.setPen(QPen(QColor(255, 255, 255), 2));
    painter.drawRect(cell.adjusted(1, 1, -1, -1));
    painter.setPen(QPen(QColor(20, 20, 120), 2));
    painter.drawRect(cell.adjusted(3, 3, -3, -3));
}
