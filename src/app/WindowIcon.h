#pragma once

#include <QIcon>

// The application's window icon from the built-in icon pictures. It offers
// the window system only the sizes a title bar and a taskbar use, and
// decodes a picture only when that size is asked for, at the screen's
// density: a dense screen gets the larger pictures, not enlarged small ones.
QIcon WindowIcon();
