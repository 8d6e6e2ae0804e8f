#include "PictureControl.h"

#include <QMouseEvent>
#include <QPainter>

PictureControl::PictureControl(QWidget* parent, const QString& objectName, const QRect& geometry)
    : QWidget(parent) {
    setObjectName(objectName);
    if (geometry.isValid())
        setGeometry(geometry);
    setMouseTracking(true);
    // The bitmap covers the control; nothing of the parent shows through.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureControl::setPicture(const QPixmap& picture) {
    picture_ = picture;
    // Only the parts the picture covers are opaque (a smaller picture than
    // its control leaves the rest to the parent's drawing).
    setAttribute(Qt::WA_OpaquePaintEvent,
                 !picture_.isNull() && picture_.width() >= width() && picture_.height() >= height());
    update();
}

void PictureControl::setReportsMouse(bool reports) {
    reportsMouse_ = reports;
    setMouseTracking(reports);
}

void PictureControl::paintEvent(QPaintEvent*) {
    if (picture_.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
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
