#pragma once

#include "PictureControl.h"

#include <QObject>
#include <QString>
#include <vector>

// A command button made of two pictures at one place: A the normal look,
// shown at the start, B the highlighted look, hidden. Exactly one of the two
// is shown at any time. Both report the same click.
class HoverButton : public QObject {
    Q_OBJECT
public:
    // pictureA/pictureB are resource names of the two looks; posB is where
    // B stands (one pixel higher for the minimize and close buttons).
    HoverButton(QWidget* window, const QString& nameA, const QString& nameB, const QRect& geometryA,
                const QPoint& posB, const QString& pictureA, const QString& pictureB);

    PictureControl* A() const { return a_; }
    PictureControl* B() const { return b_; }
    bool IsHighlighted() const { return !b_->isHidden(); }

    // Back to the normal look, unless it already is.
    void Reset();

    // What the button does, as a click on it (the keyboard's way in).
    void Click() { emit clicked(); }

    // The button's lettering, as a screen reader says it.
    void SetAccessibleText(const QString& text);
    // The property that marks either picture of a named button.
    static constexpr const char* kButtonProperty = "quinarelleButton";
    // Tells a screen reader that the keyboard is on this button now.
    void AnnounceFocus();

signals:
    void clicked();
    // A pointer move over either picture (the button's mouse-move event).
    void mouseMoved();

private:
    PictureControl* a_;
    PictureControl* b_;
};

// The buttons of one window in their reset order. The window's background
// mouse-move handler calls Reset; a button's mouse-move handler calls
// Highlight, so at most one button of the window is highlighted.
class HoverGroup {
public:
    void Add(HoverButton* button) { buttons_.push_back(button); }
    const std::vector<HoverButton*>& Buttons() const { return buttons_; }

    void ResetAll();
    void Highlight(HoverButton* button);
    HoverButton* Highlighted() const;

private:
    std::vector<HoverButton*> buttons_;
};
