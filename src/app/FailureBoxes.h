#pragma once

#include <QString>

class QWidget;

// The boxes in which the windows show what the store and the one-copy
// guard report: they only say what went wrong; the game goes on.

// A failed load or save of the settings: an error box captioned
// "Quinarelle" over the active window.
void ShowStoreFailure(const QString& message);

// The one-copy guard could not be used: a warning box over the owner.
void ShowGuardProblem(QWidget* owner, const QString& message);
