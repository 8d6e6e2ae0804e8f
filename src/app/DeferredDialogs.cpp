#include "DeferredDialogs.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

DeferredDialogs::DeferredDialogs(QWidget* mainWindow, std::function<void()> create)
    : mainWindow_(mainWindow), create_(std::move(create)) {
    // On the application, to see input before any window or widget does.
    QCoreApplication::instance()->installEventFilter(this);
}

void DeferredDialogs::CreateNow() {
    if (created_)
        return;
    created_ = true;
    QCoreApplication::instance()->removeEventFilter(this);
    create_();
}

namespace {

// The pointer entering, leaving or moving over a window that appears under
// it: routine at every start, and nothing it does can open a dialog, so it
// need not bring them forward.
bool IsPointerPassing(const QEvent* event) {
    switch (event->type()) {
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
    case QEvent::HoverMove:
    case QEvent::MouseMove:
        return true;
    default:
        return false;
    }
}

} // namespace

bool DeferredDialogs::eventFilter(QObject* watched, QEvent* event) {
    if (created_)
        return false;
    if ((event->isInputEvent() && !IsPointerPassing(event)) || event->type() == QEvent::Close) {
        CreateNow();
    } else if (event->type() == QEvent::Paint && !queued_ && watched->isWidgetType() &&
               static_cast<QWidget*>(watched)->window() == mainWindow_) {
        // The frame being painted goes out to the screen before queued calls
        // run.
        queued_ = true;
        QMetaObject::invokeMethod(this, &DeferredDialogs::CreateNow, Qt::QueuedConnection);
    }
    return false;
}
