#include "BorderlessWindow.h"

#include "NativeMove.h"
#include "NativeShape.h"
#include "OutlineCutout.h"
#include "RoundedShape.h"

#include <QApplication>
#include <QElapsedTimer>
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
        case QEvent::Move:
            if (settle_.window && watched == settle_.window)
                KeepSettled(settle_.window);
            return false;
        default:
            return false;
        }
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget)
            return false;
        QWidget* window = widget->window();
        auto* mouse = static_cast<QMouseEvent*>(event);

        if (drag_.window == window && TakeDragEvent(window, mouse))
            return true;

        // Through the widgets, not the screen: on X11 mapping from the screen
        // asks the server, whose answer for a window the manager is still
        // framing can be the window's own coordinates, and the band would
        // then be missed for the whole life of the window.
        const QPoint windowPos = widget->mapTo(window, mouse->position().toPoint());
        if (!InBand(window, windowPos))
            return false;
        // A press soon after the last one reaches the widgets as a double
        // click in place of the press; it starts a drag all the same.
        if ((event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) &&
            mouse->button() == Qt::LeftButton)
            StartDrag(window, mouse->globalPosition().toPoint());
        // The band is the window's title bar: its controls get no mouse input.
        return true;
    }

private:
    // The window manager moves the window when it takes the system move; a
    // window system without one, or a manager that does not take it up, is
    // seen by the refusal or by motion still reaching the window with the
    // button held. The window then follows the pointer by hand, from where
    // it was pressed, for the rest of the drag. A Wayland client cannot
    // place its window, so there only the compositor moves it.
    void StartDrag(QWidget* window, const QPoint& pressGlobal) {
        drag_.window = window;
        drag_.withdrawn = false;
        settle_.window = nullptr;
        drag_.offset = pressGlobal - window->pos();
        QWindow* handle = window->windowHandle();
        const bool system = handle && handle->startSystemMove();
        if (system)
            drag_.mode = DragMode::System;
        else if (CanPlaceWindows())
            drag_.mode = DragMode::Manual;
        else
            drag_.window = nullptr;
    }

    // Events of the window being dragged: true when they belong to the drag.
    bool TakeDragEvent(QWidget* window, QMouseEvent* mouse) {
        switch (mouse->type()) {
        case QEvent::MouseMove:
            if (!(mouse->buttons() & Qt::LeftButton))
                return false;
            FollowByHand(window, mouse->globalPosition().toPoint());
            return true;
        case QEvent::MouseButtonRelease:
            if (mouse->button() != Qt::LeftButton)
                return false;
            // A release that reaches the game ends a drag the manager did
            // not take, however quick: the window goes to where it belongs.
            FollowByHand(window, mouse->globalPosition().toPoint());
            EndDrag(window);
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            // A press after a drag the manager ended without a release of its
            // own reaching the game starts afresh.
            EndDrag(window);
            return false;
        default:
            return false;
        }
    }

    void FollowByHand(QWidget* window, const QPoint& pointer) {
        if (drag_.mode == DragMode::System) {
            // The compositor's move: what arrives meanwhile is not ours.
            if (!CanPlaceWindows())
                return;
            // The manager has not taken it: withdrawn, so that a late start
            // cannot add the pointer's distance a second time.
            CancelSystemMove(window);
            drag_.mode = DragMode::Manual;
            drag_.withdrawn = true;
        }
        window->move(pointer - drag_.offset);
    }

    void EndDrag(QWidget* window) {
        // A manager that started the withdrawn move late puts the window
        // back where that move began when it ends it: the window is kept
        // where the drag left it for a moment after.
        if (drag_.withdrawn) {
            settle_.window = window;
            settle_.place = window->pos();
            settle_.since.start();
        }
        drag_.window = nullptr;
        drag_.withdrawn = false;
    }

    // A move of the window that the drag left just now, not made by the game.
    void KeepSettled(QWidget* window) {
        if (settle_.window != window || window->pos() == settle_.place)
            return;
        if (settle_.since.elapsed() > kSettleMs) {
            settle_.window = nullptr;
            return;
        }
        window->move(settle_.place);
    }

    static bool CanPlaceWindows() {
        return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    }

    // System: handed to the window manager; Manual: the game moves the
    // window.
    enum class DragMode { System, Manual };
    struct Drag {
        QPointer<QWidget> window;
        QPoint offset; // the press in the window
        DragMode mode = DragMode::System;
        bool withdrawn = false; // handed to the manager, then moved by hand
    };
    static constexpr qint64 kSettleMs = 1000;
    struct Settle {
        QPointer<QWidget> window;
        QPoint place;
        QElapsedTimer since;
    };

    QHash<QWidget*, int> bands_;
    Drag drag_;
    Settle settle_;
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
