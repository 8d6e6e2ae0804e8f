#include "TForm3b.h"

TForm3b::TForm3b(quinarelle::GameSession&, SettingsStore&, Forms&, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral(" High Scores"));
}
