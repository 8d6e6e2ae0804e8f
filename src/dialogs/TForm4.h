#pragma once

#include <QDialog>

struct Forms;

// About: version, notice of rights and the maker's web and mail links.
class TForm4 : public QDialog {
    Q_OBJECT
public:
    TForm4(Forms& forms, QWidget* parent);
};
