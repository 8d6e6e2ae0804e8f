#include "ChoiceControl.h"

#include <QAccessible>
#include <QPainter>

ChoiceControl::ChoiceControl(QWidget* parent, const QString& objectName, const QRect& geometry)
    : PictureControl(parent, objectName, geometry) {}

void ChoiceControl::SetChosen(bool chosen) {
    if (chosen == chosen_)
        return;
    chosen_ = chosen;
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

void ChoiceControl::SetKeyboardOn(bool on) {
    if (on == keyboardOn_)
        return;
    keyboardOn_ = on;
    update();
    if (on) {
        QAccessibleEvent event(this, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
}

void ChoiceControl::paintEvent(QPaintEvent* event) {
    PictureControl::paintEvent(event);
    if (!keyboardOn_)
        return;
    // Only while the keyboard is on it: the mouse's look stays the picture's.
    QPainter painter(this);
    painter.setPen(QPen(QColor(20, 20, 120), 2, Qt::DotLine));
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}
