#include "FailureBoxes.h"

#include <QApplication>
#include <QMessageBox>

namespace {

const QString kCaption = QStringLiteral("Quinarelle");

void ShowBox(QMessageBox::Icon icon, QWidget* owner, const QString& message) {
    QMessageBox box(icon, kCaption, message, QMessageBox::Ok, owner);
    // What the file or the system gave is shown as it is, never as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace

void ShowStoreFailure(const QString& message) {
    ShowBox(QMessageBox::Critical, QApplication::activeWindow(), message);
}

void ShowGuardProblem(QWidget* owner, const QString& message) {
    ShowBox(QMessageBox::Warning, owner, message);
}
