#include "OutlineCutout.h"

#include "RoundedShape.h"

#include <QPainter>
#include <QPaintEvent>
#include <QWidget>

namespace {

// A control over the whole window that paints nothing but erases the
// pixels outside the outline, after every control beneath it has painted.
class Cutout : public QWidget {
public:
    Cutout(QWidget* window, int ellipseWidth, int ellipseHeight)
        : QWidget(window), ellipseWidth_(ellipseWidth), ellipseHeight_(ellipseHeight) {
        setObjectName(QStringLiteral("OutlineCutout"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setGeometry(window->rect());
        raise();
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        // In the screen's own pixels, so on a dense screen the outline has
        // the same single-pixel steps as the window shape X11 gets.
        const qreal ratio = devicePixelRatioF();
        const QRegion inside = RoundedRegion(size(), ellipseWidth_, ellipseHeight_, ratio);
        const QRect whole(QPoint(0, 0), size() * ratio);
        const QRegion outside = QRegion(whole) - inside;
        const QRect dirty = QRectF(event->rect().topLeft() * ratio, event->rect().size() * ratio)
                                .toAlignedRect();
        if (!outside.intersects(dirty))
            return;
        QPainter painter(this);
        painter.scale(1 / ratio, 1 / ratio);
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
        for (const QRect& rect : outside.intersected(dirty))
            painter.fillRect(rect, Qt::transparent);
    }

private:
    int ellipseWidth_;
    int ellipseHeight_;
};

// Keeps the cutout over the whole window when the window changes size.
class CutoutSizer : public QObject {
public:
    CutoutSizer(QWidget* window, Cutout* cutout) : QObject(window), cutout_(cutout) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize)
            cutout_->setGeometry(static_cast<QWidget*>(watched)->rect());
        return false;
    }

private:
    Cutout* cutout_;
};

} // namespace

void InstallOutlineCutout(QWidget* window, int ellipseWidth, int ellipseHeight) {
    // An alpha channel in the window's buffer, chosen before the native
    // window exists.
    window->setAttribute(Qt::WA_TranslucentBackground);
    auto* cutout = new Cutout(window, ellipseWidth, ellipseHeight);
    new CutoutSizer(window, cutout);
}
