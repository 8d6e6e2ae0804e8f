#pragma once

#include "DialogWindow.h"

#include <QString>

class QLabel;
struct Forms;

// Confirmation: one yes/no question. The caller sets InfoLabel's text, shows
// the dialog with exec() and reads Answer, which is "Yes" only when the Yes
// button closed it and "No" otherwise.
class TForm5a : public DialogWindow {
    Q_OBJECT
public:
    TForm5a(Forms& forms, QWidget* parent);

    QLabel* InfoLabel = nullptr;
    QString Answer;

    HoverButton* Button1 = nullptr; // Yes
    HoverButton* Button2 = nullptr; // No

    void Button1Click();
    void Button2Click();

protected:
    void ActivateForm() override;
};
