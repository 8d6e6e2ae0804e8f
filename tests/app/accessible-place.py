"""Prints where the screen reader's bus places a window of the game and its
focused control: "X Y" of the top-level named argv[1], on the screen, then
"X Y" of the same window measured in its own coordinates (0 0)."""
import sys

import pyatspi

name = sys.argv[1]
for app in pyatspi.Registry.getDesktop(0):
    if not app or app.name != "Quinarelle":
        continue
    for window in app:
        if window and window.name == name and window.getState().contains(pyatspi.STATE_SHOWING):
            component = window.queryComponent()
            screen = component.getExtents(pyatspi.DESKTOP_COORDS)
            own = component.getExtents(pyatspi.WINDOW_COORDS)
            print(screen.x, screen.y, own.x, own.y)
            sys.exit(0)
sys.exit(1)
