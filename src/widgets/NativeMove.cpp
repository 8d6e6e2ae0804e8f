#include "NativeMove.h"

#include <QWidget>

#ifdef QUINARELLE_X11_SHAPE
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <X11/Xlib.h>

bool CancelSystemMove(QWidget* window) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->display() || !window->testAttribute(Qt::WA_WState_Created))
        return false;
    Display* display = x11->display();
    // The request that started the move, with the cancel direction
    // (_NET_WM_MOVERESIZE_CANCEL, 11).
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = Window(window->winId());
    event.xclient.message_type = XInternAtom(display, "_NET_WM_MOVERESIZE", False);
    event.xclient.format = 32;
    event.xclient.data.l[2] = 11;
    event.xclient.data.l[3] = Button1;
    event.xclient.data.l[4] = 1;
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &event);
    XFlush(display);
    return true;
}
#else
bool CancelSystemMove(QWidget*) {
    return false;
}
#endif
