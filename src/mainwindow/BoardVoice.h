#pragma once

#include <QRect>
#include <QString>
#include <QWidget>

// What a screen reader hears of the board. Two controls that draw nothing
// lie over the cursor's cell and take the keyboard focus in turn, each named
// with what is to be said: screen readers speak a focus that moves to
// another object, but not a name changed on the object that already has the
// focus. Keys reach the window through them as through any child.
class BoardVoice {
public:
    explicit BoardVoice(QWidget* window);

    // What a screen reader is told of the voice and of the main window
    // itself (a window); before the main window makes its controls.
    static void InstallAccessibility();

    // Says `text` with the focus on the cell at `where` (window pixels).
    void Say(const QString& text, const QRect& where);
    // Whether anything was said yet: the player uses the keyboard.
    bool InUse() const { return inUse_; }
    // What was said last, and the control that holds the focus for it.
    QString LastSaid() const;
    QWidget* Speaker() const;

private:
    QWidget* spots_[2];
    int current_ = 0;
    bool inUse_ = false;
};
