#include "BorderlessWindow.h"

#include "NativeShape.h"
#include "OutlineCutout.h"
#include "RoundedShape.h"

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QMouseEvent>
#include <QRegion>
#include <QScreen>
#include <QTimer>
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

// Qt's mask is in layout pixels: on a screen of ratio 2 its stair steps
// would be two pixels wide. Where the window system takes a shape in its own
// pixels, the window gets the same outline at the screen's resolution,
// again whenever it is shown or changes screen.
class DeviceShapeKeeper : public QObject {
public:
    DeviceShapeKeeper(QWidget* window, int ellipseWidth, int ellipseHeight)
        : QObject(window), window_(window), ellipseWidth_(ellipseWidth), ellipseHeight_(ellipseHeight) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ &&
            (event->type() == QEvent::Show || event->type() == QEvent::ScreenChangeInternal))
            // After Qt has applied its own mask for the new screen.
            QTimer::singleShot(0, this, [this] { Apply(); });
        return false;
    }

private:
    void Apply() {
        const qreal ratio = window_->devicePixelRatioF();
        if (ratio != 1.0)
            SetNativeShape(window_, RoundedRegion(window_->size(), ellipseWidth_, ellipseHeight_, ratio));
    }

    QWidget* window_;
    int ellipseWidth_;
    int ellipseHeight_;
};

} // namespace

void MakeFrameless(QWidget* window) {
    window->setWindowFlag(Qt::FramelessWindowHint, true);
}

void SetRoundedShape(QWidget* window, int ellipseWidth, int ellipseHeight) {
    window->setMask(RoundedRegion(window->size(), ellipseWidth, ellipseHeight, 1.0));
    // A Wayland compositor takes the mask only as the window's input region
    // and shows the whole buffer: outside the outline the buffer must be
    // transparent for the desktop to show there.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        InstallOutlineCutout(window, ellipseWidth, ellipseHeight);
    new DeviceShapeKeeper(window, ellipseWidth, ellipseHeight);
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
