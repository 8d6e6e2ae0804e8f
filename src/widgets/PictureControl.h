#pragma once

#include <QPixmap>
#include <QWidget>

// A passive picture: shows its bitmap at natural size from the top-left
// corner (the control's own size is fixed by the layout and does not follow
// the picture) and reports clicks, presses and pointer moves. It has mouse
// tracking on, so moves arrive without a button held.
class PictureControl : public QWidget {
    Q_OBJECT
public:
    explicit PictureControl(QWidget* parent, const QString& objectName = {},
                            const QRect& geometry = {});

    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return picture_; }

    // Whether the control reacts to the mouse at all. A control that does
    // not (a stone sprite) still takes the press, so it never falls through
    // to the board beneath, but reports nothing.
    void setReportsMouse(bool reports);

signals:
    void clicked();
    void pressed(Qt::MouseButton button, QPoint position);
    void mouseMoved(QPoint position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QPixmap picture_;
    bool reportsMouse_ = true;
    bool pressedInside_ = false;
};
