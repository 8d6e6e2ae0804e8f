#include "WaylandClient.h"

#include <QByteArray>
#include <QtGlobal>

void PrepareWaylandClient() {
    // At the first show of any window Qt's Wayland client asks whether it
    // may draw decorations before it looks at the frameless flag, and it
    // answers that by loading and initialising its GPU buffer integration
    // (Mesa's EGL, a DRM device opened) for a game that only ever draws in
    // shared memory: start time and memory for nothing, and allocations
    // the sanitizer build sees left behind at exit. Saying up front that no
    // decorations are wanted keeps EGL out. The message boxes still get the
    // compositor's own title bar where it draws one (server-side
    // decorations); a player's own setting of the variable wins.
    if (!qEnvironmentVariableIsSet("QT_WAYLAND_DISABLE_WINDOWDECORATION"))
        qputenv("QT_WAYLAND_DISABLE_WINDOWDECORATION", "1");
}
