#include "TForm2.h"

TForm2::TForm2(quinarelle::GameSession&, SettingsStore&, Forms&, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral(" Options"));
}
