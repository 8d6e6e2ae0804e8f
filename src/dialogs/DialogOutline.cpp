#include "DialogOutline.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>

namespace {

// One side's strip: paints the outermost row or column of device pixels of
// the dialog, whatever the ratio of the device painted on (the screen, or a
// grab's image).
class OutlineStrip : public QWidget {
public:
    OutlineStrip(QWidget* dialog, Qt::Edge edge, const QColor& colour)
        : QWidget(dialog), edge_(edge), colour_(colour) {
        setObjectName(QStringLiteral("DialogOutline"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const qreal scale = painter.deviceTransform().m11();
        const qreal pixel = scale > 0 ? 1.0 / scale : 1.0;
        const qreal w = width();
        const qreal h = height();
        switch (edge_) {
        case Qt::TopEdge: painter.fillRect(QRectF(0, 0, w, pixel), colour_); break;
        case Qt::BottomEdge: painter.fillRect(QRectF(0, h - pixel, w, pixel), colour_); break;
        case Qt::LeftEdge: painter.fillRect(QRectF(0, 0, pixel, h), colour_); break;
        case Qt::RightEdge: painter.fillRect(QRectF(w - pixel, 0, pixel, h), colour_); break;
        }
    }

private:
    Qt::Edge edge_;
    QColor colour_;
};

} // namespace

DialogOutline::DialogOutline(QWidget* dialog, const QColor& colour) : QObject(dialog), dialog_(dialog) {
    strips_ = {new OutlineStrip(dialog, Qt::TopEdge, colour), new OutlineStrip(dialog, Qt::BottomEdge, colour),
               new OutlineStrip(dialog, Qt::LeftEdge, colour), new OutlineStrip(dialog, Qt::RightEdge, colour)};
    Place();
    dialog->installEventFilter(this);
}

void DialogOutline::Place() {
    const int w = dialog_->width();
    const int h = dialog_->height();
    strips_[0]->setGeometry(0, 0, w, 1);
    strips_[1]->setGeometry(0, h - 1, w, 1);
    strips_[2]->setGeometry(0, 0, 1, h);
    strips_[3]->setGeometry(w - 1, 0, 1, h);
    for (QWidget* strip : strips_)
        strip->raise();
}

bool DialogOutline::eventFilter(QObject* watched, QEvent* event) {
    // Controls made later (at the first show) would lie above the strips.
    if (watched == dialog_ && (event->type() == QEvent::Show || event->type() == QEvent::Resize))
        Place();
    return false;
}
