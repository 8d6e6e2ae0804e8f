#pragma once

#include <QString>

class QWidget;

// The game's message box: captioned "Warning", with the error icon and one
// OK button, modal over the owner and opened centred over the owner's
// window. `detail`, when given, is a second line under the text (a path).
void ShowWarning(QWidget* owner, const QString& text, const QString& detail = {});
