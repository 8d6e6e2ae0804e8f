#include "HoverButton.h"

#include <QAccessible>
#include <QCoreApplication>

HoverButton::HoverButton(QWidget* window, const QString& nameA, const QString& nameB,
                         const QRect& geometryA, const QPoint& posB, const QString& pictureA,
                         const QString& pictureB)
    : QObject(window) {
    setObjectName(nameA.chopped(1));
    b_ = new PictureControl(window, nameB, QRect(posB, geometryA.size()));
    a_ = new PictureControl(window, nameA, geometryA);
    a_->setPicture(pictureA);
    b_->setPicture(pictureB);
    b_->hide();
    for (PictureControl* picture : {a_, b_}) {
        connect(picture, &PictureControl::clicked, this, &HoverButton::clicked);
        connect(picture, &PictureControl::mouseMoved, this, &HoverButton::mouseMoved);
    }
}

void HoverButton::Reset() {
    if (a_->isHidden()) {
        a_->show();
        b_->hide();
    }
}

void HoverButton::SetAccessibleText(const QString& text) {
    for (PictureControl* picture : {a_, b_}) {
        // A screen reader sees a push button (AccessibleControls.cpp); marked
        // before the name, whose change may already make the interface.
        picture->setProperty(kButtonProperty, true);
        picture->setAccessibleName(text);
    }
}

void HoverButton::AnnounceFocus() {
    PictureControl* shown = IsHighlighted() ? b_ : a_;
    QAccessibleEvent event(shown, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

void HoverGroup::ResetAll() {
    for (HoverButton* button : buttons_)
        button->Reset();
}

void HoverGroup::Highlight(HoverButton* button) {
    // Moves over the lit picture come from B and change nothing.
    if (button->IsHighlighted())
        return;
    ResetAll();
    button->B()->show();
    button->A()->hide();
}

HoverButton* HoverGroup::Highlighted() const {
    for (HoverButton* button : buttons_)
        if (button->IsHighlighted())
            return button;
    return nullptr;
}
