/*
 * Lets a test act on a modal dialog while the dialog's exec() holds up the test's own code.
 * WhenModalOpens has to be called first: its timer then ticks inside the dialog's event loop,
 * stores the modal's text in lastText and runs the action once. AnswerNextModal passes
 * ClickHoverButton as that action.
 */
#include "DialogDriver.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {
QString lastText;

QString TextOf(QWidget* modal) {
    if (auto* box = qobject_cast<QMessageBox*>(modal))
        return box->text();
    if (auto* label = modal->findChild<QLabel*>(QStringLiteral("InfoLabel")))
        return label->text();
    return {};
}
} // namespace

void WhenModalOpens(std::function<void(QWidget* modal)> action, int timeoutMs) {
    // Has to outlive this call, so the handler disposes of it, with deleteLater because it runs
    // inside the timer's own signal.
    auto* poll = new QTimer;
    poll->setInterval(10);
    auto elapsed = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, [poll, action, elapsed, timeoutMs] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible()) {
            // Stopped before the action, which may run an event loop of its own where another tick
            // would repeat it.
            poll->stop();
            poll->deleteLater();
            lastText = TextOf(modal);
            action(modal);
            return;
        }
        *elapsed += poll->interval();
        if (*elapsed >= timeoutMs) {
            poll->stop();
            poll->deleteLater();
            QTest::qFail("no modal dialog opened", __FILE__, __LINE__);
        }
    });
    poll->start();
}

void ClickHoverButton(QWidget* window, const QString& buttonName) {
    for (const char* look : {"A", "B"}) {
        auto* picture = window->findChild<QWidget*>(buttonName + QLatin1String(look));
        if (picture && picture->isVisible()) {
            QTest::mouseClick(picture, Qt::LeftButton, {}, picture->rect().center());
            return;
        }
    }
    QTest::qFail(qPrintable("no visible picture of " + buttonName), __FILE__, __LINE__);
}

void AnswerNextModal(const QString& buttonName, int timeoutMs) {
    WhenModalOpens([buttonName](QWidget* modal) { ClickHoverButton(modal, buttonName); }, timeoutMs);
}

QString LastModalText() {
    return lastText;
}
