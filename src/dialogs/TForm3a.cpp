#include "TForm3a.h"

#include <QLabel>

TForm3a::TForm3a(Forms&, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral(" Game result"));
    InfoLabel = new QLabel(this);
    InfoLabel->setObjectName(QStringLiteral("InfoLabel"));
}
