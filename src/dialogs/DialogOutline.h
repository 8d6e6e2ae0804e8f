#pragma once

#include <QColor>
#include <QObject>

#include <array>

class QWidget;

// The edge of a borderless dialog: one device pixel of colour along all
// four sides, at every screen ratio, drawn above the dialog's controls (a
// title plate or a background picture reaches the edge). Four strips of one
// layout pixel along the sides carry it; they take no mouse input, so the
// controls beneath work as before.
class DialogOutline : public QObject {
    Q_OBJECT
public:
    DialogOutline(QWidget* dialog, const QColor& colour);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Place();

    QWidget* dialog_;
    std::array<QWidget*, 4> strips_{};
};
