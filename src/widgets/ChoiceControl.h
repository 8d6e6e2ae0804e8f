#pragma once

#include "PictureControl.h"

// A picture that is one answer of a group, chosen one at a time (a radio
// button drawn as a preview). The picture itself shows whether it is chosen;
// the control adds what the keyboard and a screen reader need: the chosen
// state, and a frame while the keyboard is on it.
class ChoiceControl : public PictureControl {
    Q_OBJECT
public:
    explicit ChoiceControl(QWidget* parent, const QString& objectName = {}, const QRect& geometry = {});

    bool IsChosen() const { return chosen_; }
    void SetChosen(bool chosen);

    // Whether the keyboard is on this answer: framed, and the screen
    // reader's focus (announced when it comes).
    bool IsKeyboardOn() const { return keyboardOn_; }
    void SetKeyboardOn(bool on);

    // Chooses it, exactly as a click.
    void Click() { emit clicked(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool chosen_ = false;
    bool keyboardOn_ = false;
};
