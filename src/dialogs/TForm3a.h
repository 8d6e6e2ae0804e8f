#pragma once

#include "DialogWindow.h"

class QLabel;
class PictureControl;
struct Forms;

// Game result: the caller sets InfoLabel's text ("You win !", "You lose !")
// and shows the dialog with exec(); OK closes it.
class TForm3a : public DialogWindow {
    Q_OBJECT
public:
    TForm3a(Forms& forms, QWidget* parent);

    QLabel* InfoLabel = nullptr;
    PictureControl* LogoImage = nullptr;
    HoverButton* Button1 = nullptr; // OK

    void Button1Click();

protected:
    void ActivateForm() override;
};
