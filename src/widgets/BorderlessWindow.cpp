#include "BorderlessWindow.h"

#include <QApplication>
#include <QHash>
#include <QMouseEvent>
#include <QPainterPath>
#include <QRegion>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace BorderlessWindow {

namespace {

// One filter on the application sees the mouse events of every widget, so
// controls added to a window later (stone sprites) are covered as well.
class DragBandFilter : public QObject {
public:
    static DragBandFilter& Instance() {
        static DragBandFilter* filter = [] {
            auto* f = new DragBandFilter;
            qApp->installEventFilter(f);
            return f;
        }();
        return *filter;
    }

    void Register(QWidget* window, int bandRight) {
        bands_.insert(window, bandRight);
        connect(window, &QObject::destroyed, this, [this, window] { bands_.remove(window); });
    }

    bool InBand(QWidget* window, const QPoint& windowPos) const {
        const auto found = bands_.constFind(window);
        if (found == bands_.constEnd())
            return false;
        const int right = found.value() < 0 ? window->width() : found.value();
        return windowPos.y() >= 0 && windowPos.y() < kDragBandHeight && windowPos.x() >= 0 &&
               windowPos.x() < right;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            break;
        default:
            return false;
        }
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget)
            return false;
        QWidget* window = widget->window();
        auto* mouse = static_cast<QMouseEvent*>(event);

        // A manual drag in progress (platforms without a system move).
        if (manualWindow_ == window) {
            if (event->type() == QEvent::MouseMove && (mouse->buttons() & Qt::LeftButton)) {
                window->move(mouse->globalPosition().toPoint() - manualOffset_);
                return true;
            }
            if (event->type() == QEvent::MouseButtonRelease) {
                manualWindow_ = nullptr;
                return true;
            }
        }

        const QPoint windowPos = window->mapFromGlobal(mouse->globalPosition().toPoint());
        if (!InBand(window, windowPos))
            return false;
        if (event->type() == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton) {
            QWindow* handle = window->windowHandle();
            if (!handle || !handle->startSystemMove()) {
                manualWindow_ = window;
                manualOffset_ = mouse->globalPosition().toPoint() - window->pos();
            }
        }
        // The band is the window's title bar: its controls get no mouse input.
        return true;
    }

private:
    QHash<QWidget*, int> bands_;
    QPointer<QWidget> manualWindow_;
    QPoint manualOffset_;
};

} // namespace

void MakeFrameless(QWidget* window) {
    window->setWindowFlag(Qt::FramelessWindowHint, true);
}

void SetRoundedShape(QWidget* window, int ellipseWidth, int ellipseHeight) {
    QPainterPath path;
    path.addRoundedRect(QRectF(0, 0, window->width(), window->height()), ellipseWidth / 2.0,
                        ellipseHeight / 2.0);
    window->setMask(QRegion(path.toFillPolygon().toPolygon()));
}

void InstallDragBand(QWidget* window, int bandRight) {
    DragBandFilter::Instance().Register(window, bandRight);
}

bool InDragBand(QWidget* window, const QPoint& windowPos) {
    return DragBandFilter::Instance().InBand(window, windowPos);
}

void CentreOver(QWidget* window, const QWidget* over) {
    QRect area;
    if (over && over->isVisible())
        area = over->frameGeometry();
    else if (QScreen* screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    else
        return;
    window->move(area.center() - QPoint(window->width() / 2, window->height() / 2));
}

} // namespace BorderlessWindow
