#pragma once

#include <QDialog>
#include <QString>

class QLabel;
struct Forms;

// Confirmation: one yes/no question. The caller sets InfoLabel's text, shows
// the dialog with exec() and reads Answer, which is "Yes" only when the Yes
// button closed it and "No" otherwise.
class TForm5a : public QDialog {
    Q_OBJECT
public:
    TForm5a(Forms& forms, QWidget* parent);

    QLabel* InfoLabel = nullptr;
    QString Answer;
};
