#pragma once

class QWidget;

// Withdraws a move of the top-level window that was handed to the window
// manager (startSystemMove) but that has not reached it in time: the game
// moves the window by hand instead, and a late start on the manager's side
// must not move it a second time. Returns false where this is not available
// (not X11); nothing is withdrawn then.
bool CancelSystemMove(QWidget* window);
