#pragma once

#include <QPoint>
#include <QStringList>

// Real pointer input through the X server (xdotool), for the tests that run
// under a window manager. The event loop keeps running while it is sent, so
// the game sees the input as it comes.
namespace XInput {

// Runs xdotool with the arguments; false when it failed. `output`, when
// given, receives what it printed.
bool Run(const QStringList& arguments, QString* output = nullptr);

// A left-button drag from `from` by `distance` (screen pixels): at once,
// one jump of the pointer right after the press, or in `steps` moves spread
// over about `ms` milliseconds.
bool QuickDrag(const QPoint& from, const QPoint& distance);
bool SlowDrag(const QPoint& from, const QPoint& distance, int steps, int ms);

// A key, in xdotool's names ("Escape", "ctrl+n").
bool Key(const QString& key);

} // namespace XInput
