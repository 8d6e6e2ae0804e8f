#pragma once

#include <QObject>

#include <functional>

class QWidget;

// Runs the creation of the dialogs once, right after the main window's
// first frame, so that the window appears without waiting for them. A
// press, a key, a wheel turn or a close request that comes before then has
// them created first, so nothing ever reaches a dialog that does not exist
// yet.
class DeferredDialogs : public QObject {
    Q_OBJECT
public:
    DeferredDialogs(QWidget* mainWindow, std::function<void()> create);

    // Creates the dialogs now unless that was done already.
    void CreateNow();
    bool Created() const { return created_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* mainWindow_;
    std::function<void()> create_;
    bool created_ = false;
    bool queued_ = false;
};
