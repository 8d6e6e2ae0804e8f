#include "TForm4.h"

TForm4::TForm4(Forms&, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral(" About"));
}
