#include "DialogOutline.h"

#include <QEvent>
#include <QPainter>

DialogOutline::DialogOutline(QWidget* dialog, const QColor& colour) : QWidget(dialog), colour_(colour) {
    setObjectName(QStringLiteral("DialogOutline"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(dialog->rect());
    dialog->installEventFilter(this);
}

bool DialogOutline::eventFilter(QObject* watched, QEvent* event) {
    // Controls made later (at the first show) would lie above it.
    if (watched == parentWidget() && (event->type() == QEvent::Show || event->type() == QEvent::Resize)) {
        setGeometry(parentWidget()->rect());
        raise();
    }
    return false;
}

void DialogOutline::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // One pixel of the device painted on (the screen, or a grab's image),
    // whatever its ratio: the outermost row and column of device pixels on
    // every side.
    const qreal scale = painter.deviceTransform().m11();
    const qreal pixel = scale > 0 ? 1.0 / scale : 1.0;
    const qreal w = width();
    const qreal h = height();
    painter.fillRect(QRectF(0, 0, w, pixel), colour_);
    painter.fillRect(QRectF(0, h - pixel, w, pixel), colour_);
    painter.fillRect(QRectF(0, 0, pixel, h), colour_);
    painter.fillRect(QRectF(w - pixel, 0, pixel, h), colour_);
}
