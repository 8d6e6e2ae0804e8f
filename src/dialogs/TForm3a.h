#pragma once

#include <QDialog>

class QLabel;
struct Forms;

// Game result: the caller sets InfoLabel's text ("You win !", "You lose !")
// and shows the dialog with exec(); OK closes it.
class TForm3a : public QDialog {
    Q_OBJECT
public:
    TForm3a(Forms& forms, QWidget* parent);

    QLabel* InfoLabel = nullptr;
};
