#pragma once

#include <QColor>
#include <QWidget>

// The edge of a borderless dialog: one device pixel of colour along all
// four sides, at every screen ratio, drawn above the dialog's controls (a
// title plate or a background picture reaches the edge). It covers the
// dialog but takes no mouse input, so the controls beneath work as before.
class DialogOutline : public QWidget {
    Q_OBJECT
public:
    DialogOutline(QWidget* dialog, const QColor& colour);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour_;
};
