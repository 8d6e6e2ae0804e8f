#include "AccessibleControls.h"

#include "ChoiceControl.h"
#include "DigitLabel.h"
#include "HoverButton.h"

#include <QAccessibleWidget>

namespace {

class ChoiceAccessible : public QAccessibleWidget {
public:
    explicit ChoiceAccessible(ChoiceControl* choice) : QAccessibleWidget(choice, QAccessible::RadioButton) {
        addControllingSignal(QStringLiteral("clicked()"));
    }

    ChoiceControl* Choice() const { return static_cast<ChoiceControl*>(widget()); }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.focusable = true;
        state.focused = Choice()->IsKeyboardOn() && Choice()->isActiveWindow();
        state.checkable = true;
        state.checked = Choice()->IsChosen();
        return state;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (action == pressAction())
            Choice()->Click();
    }
};

// Either picture of a hover button: lit is where the keyboard (or the
// pointer) is.
class ButtonAccessible : public QAccessibleWidget {
public:
    explicit ButtonAccessible(PictureControl* picture) : QAccessibleWidget(picture, QAccessible::Button) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.focusable = true;
        state.focused = widget()->isVisible() && widget()->isActiveWindow() && IsLitLook();
        return state;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (action == pressAction())
            emit static_cast<PictureControl*>(widget())->clicked();
    }

private:
    // The B picture is the lit look.
    bool IsLitLook() const { return widget()->objectName().endsWith(QLatin1Char('B')); }
};

class StatusAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit StatusAccessible(DigitLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    DigitLabel* Label() const { return static_cast<DigitLabel*>(widget()); }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return Label()->SpokenText();
        if (t == QAccessible::Value)
            return Label()->text();
        return QAccessibleWidget::text(t);
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // Read only: the number the label stands for (the clock in seconds).
    QVariant currentValue() const override { return Label()->SpokenNumber(); }
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return 32767 * 60; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }
};

QAccessibleInterface* ControlFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("ChoiceControl"))
        return new ChoiceAccessible(static_cast<ChoiceControl*>(object));
    if (className == QLatin1String("PictureControl") && object->property(HoverButton::kButtonProperty).toBool())
        return new ButtonAccessible(static_cast<PictureControl*>(object));
    if (className == QLatin1String("DigitLabel") && static_cast<DigitLabel*>(object)->Speaks())
        return new StatusAccessible(static_cast<DigitLabel*>(object));
    return nullptr;
}

} // namespace

void InstallControlAccessibility() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(ControlFactory);
}
