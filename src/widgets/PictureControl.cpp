#include "PictureControl.h"

#include "pictures/PicturePieces.h"
#include "pictures/PictureStore.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWindow>

PictureControl::PictureControl(QWidget* parent, const QString& objectName, const QRect& geometry)
    : QWidget(parent) {
    setObjectName(objectName);
    if (geometry.isValid())
        setGeometry(geometry);
    setMouseTracking(true);
    // The bitmap covers the control; nothing of the parent shows through.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureControl::setPicture(const QString& resourceName) {
    if (resourceName == pictureName_)
        return;
    // Nothing of the picture is read here, not even its size: a picture
    // that is never shown (a highlighted look, a closed dialog's) costs
    // nothing.
    pictureName_ = resourceName;
    shown_ = QPixmap();
    update();
}

QSize PictureControl::pictureSize() const {
    return pictureName_.isEmpty() ? QSize() : PictureSize(pictureName_);
}

QPixmap PictureControl::picture() const {
    return pictureName_.isEmpty() ? QPixmap() : LoadPicture(pictureName_);
}

void PictureControl::setReportsMouse(bool reports) {
    reportsMouse_ = reports;
    setMouseTracking(reports);
}

bool PictureControl::event(QEvent* event) {
    // A window that moved to a screen of another ratio repaints; the paint
    // then picks the variant for the new ratio.
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    if (event->type() == QEvent::DevicePixelRatioChange)
        update();
#else
    // Qt before 6.6 tells a widget of a ratio change through no public event:
    // the control follows its window's screen instead, once it has one.
    if (event->type() == QEvent::Show) {
        if (QWindow* handle = window()->windowHandle())
            connect(handle, &QWindow::screenChanged, this, qOverload<>(&QWidget::update), Qt::UniqueConnection);
    }
#endif
    return QWidget::event(event);
}

void PictureControl::paintEvent(QPaintEvent* event) {
    if (pictureName_.isEmpty())
        return;
    const qreal ratio = devicePixelRatioF();
    const std::vector<PicturePiece>& pieces = PiecesOf(pictureName_);
    if (!pieces.empty()) {
        paintPieces(pieces, ratio, event->rect());
        return;
    }
    if (shown_.isNull() || shown_.devicePixelRatio() != ratio) {
        shown_ = PictureForRatio(pictureName_, ratio);
        coverWith(shown_.deviceIndependentSize());
    }
    if (shown_.isNull())
        return;
    // The painter clips to the exposed region.
    QPainter painter(this);
    painter.drawPixmap(0, 0, shown_);
}

void PictureControl::paintPieces(const std::vector<PicturePiece>& pieces, qreal ratio, const QRect& exposed) {
    // What a picture in pieces leaves out is always covered by another
    // control: the picture counts as covering its whole rectangle.
    coverWith(PiecedSize(pictureName_));
    QPainter painter(this);
    for (const PicturePiece& piece : pieces)
        if (piece.place.intersects(exposed))
            painter.drawPixmap(piece.place.topLeft(), PictureForRatio(piece.name, ratio));
}

void PictureControl::coverWith(const QSizeF& covered) {
    // Only the parts the picture covers are opaque (a smaller picture than
    // its control leaves the rest to the parent's drawing).
    setAttribute(Qt::WA_OpaquePaintEvent, covered.width() >= width() && covered.height() >= height());
}

void PictureControl::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (!reportsMouse_)
        return;
    pressedInside_ = true;
    emit pressed(event->button(), event->position().toPoint());
}

void PictureControl::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (!reportsMouse_)
        return;
    const bool wasPressed = pressedInside_;
    pressedInside_ = false;
    // A click is a press and release of the left button on the same control.
    if (wasPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void PictureControl::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    if (reportsMouse_)
        emit mouseMoved(event->position().toPoint());
}
