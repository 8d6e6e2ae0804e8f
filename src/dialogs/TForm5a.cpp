#include "TForm5a.h"

#include <QLabel>

TForm5a::TForm5a(Forms&, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral(" Confirmation"));
    InfoLabel = new QLabel(this);
    InfoLabel->setObjectName(QStringLiteral("InfoLabel"));
}
