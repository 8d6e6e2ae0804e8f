#pragma once

// Settles, before the application object exists, how Qt's Wayland client
// treats the game's windows. Every window of the game is frameless and
// draws its own title band, so it wants no window decorations from Qt.
void PrepareWaylandClient();
