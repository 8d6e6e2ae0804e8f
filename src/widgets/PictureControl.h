#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

#include <vector>

struct PicturePiece;

// A passive picture: shows a built-in picture at its natural size from the
// top-left corner (the control's own size is fixed by the layout and does not
// follow the picture) and reports clicks, presses and pointer moves. It has
// mouse tracking on, so moves arrive without a button held.
//
// The picture is given by resource name and drawn from the variant that fits
// the device pixel ratio of the screen the control is on, and drawn again
// from the fitting variant when the window's screen or ratio changes. It is
// decoded when the control is first painted (or earlier, by
// PrefetchPictures) and kept. A picture stored in pieces (PicturePieces.h)
// is painted piece by piece.
class PictureControl : public QWidget {
    Q_OBJECT
public:
    explicit PictureControl(QWidget* parent, const QString& objectName = {},
                            const QRect& geometry = {});

    // The built-in picture of that name (see PictureStore.h).
    void setPicture(const QString& resourceName);
    const QString& pictureName() const { return pictureName_; }
    // The picture's size in layout pixels; empty without a picture.
    QSize pictureSize() const;
    // The picture as drawn on a screen of ratio 1.
    QPixmap picture() const;

    // Whether the control reacts to the mouse at all. A control that does
    // not (a stone sprite) still takes the press, so it never falls through
    // to the board beneath, but reports nothing.
    void setReportsMouse(bool reports);

signals:
    void clicked();
    void pressed(Qt::MouseButton button, QPoint position);
    void mouseMoved(QPoint position);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void paintPieces(const std::vector<PicturePiece>& pieces, qreal ratio, const QRect& exposed);
    void coverWith(const QSizeF& covered);

    QString pictureName_;
    // The decoded variant for the ratio last painted at.
    QPixmap shown_;
    bool reportsMouse_ = true;
    bool pressedInside_ = false;
};
