#include "WarningBox.h"

#include "widgets/BorderlessWindow.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QResizeEvent>
#include <QShowEvent>

namespace {

class WarningBox : public QMessageBox {
public:
    WarningBox(QWidget* owner, const QString& text)
        : QMessageBox(QMessageBox::Critical, QCoreApplication::translate("WarningBox", "Warning"), text, QMessageBox::Ok, owner) {
        setTextFormat(Qt::PlainText);
    }

protected:
    void showEvent(QShowEvent* event) override {
        // After the box has taken its size, before it is mapped: placed
        // explicitly, a window manager does not put it where it likes. Once
        // more when the window system reports it mapped: on a busy machine
        // the manager can frame it from a size the box has left since.
        QMessageBox::showEvent(event);
        Centre();
    }

    void resizeEvent(QResizeEvent* event) override {
        // The box settles its size once more when it is laid out on screen.
        QMessageBox::resizeEvent(event);
        if (isVisible())
            Centre();
    }

private:
    void Centre() {
        if (parentWidget())
            BorderlessWindow::CentreOver(this, parentWidget()->window());
    }
};

} // namespace

void ShowWarning(QWidget* owner, const QString& text, const QString& detail) {
    WarningBox box(owner, text);
    if (!detail.isEmpty())
        box.setInformativeText(detail);
    box.exec();
}
