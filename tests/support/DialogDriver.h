#pragma once

#include <QString>
#include <QWidget>

#include <functional>

// Answers modal dialogs from a test: the action runs on the next modal
// widget that becomes active (a dialog's exec() or a message box), from
// inside its own event loop. Fails the test (and closes the modal, so the
// test cannot hang) when none opens within timeoutMs.
void WhenModalOpens(std::function<void(QWidget* modal)> action, int timeoutMs = 5000);

// Clicks whichever picture of a hover button is shown ("Button1" means
// Button1A or Button1B) in the given window.
void ClickHoverButton(QWidget* window, const QString& buttonName);

// The typical answer: when the next modal opens, click its hover button.
void AnswerNextModal(const QString& buttonName, int timeoutMs = 5000);

// Text of the modal that was active last (its InfoLabel or message box
// text), recorded by WhenModalOpens before the action runs.
QString LastModalText();
