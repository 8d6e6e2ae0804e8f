#pragma once

#include <QImage>
#include <QJsonObject>
#include <QList>
#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>

#include <memory>

// A private headless sway: one output, no input devices but a virtual
// pointer, driven through its IPC socket (swaymsg) and grabbed through its
// screen-copy interface (grim). Everything lives under one folder and ends
// with the session.
class SwaySession {
public:
    // The output's size and its solid background, which a grab shows
    // wherever no window covers it.
    static constexpr QSize kOutputSize{1600, 1200};
    static constexpr QRgb kBackground = 0xffb03080;

    // Why the session cannot run here (a missing program or plugin), or
    // an empty string when it can.
    static QString Missing(const QString& pointerTool);

    SwaySession() = default;
    ~SwaySession();
    SwaySession(const SwaySession&) = delete;
    SwaySession& operator=(const SwaySession&) = delete;

    // Starts sway with a private runtime folder under `folder` and gives its
    // seat a pointer. Returns an empty string on success, else what failed.
    QString Start(const QString& folder, const QString& pointerTool);
    void Stop();

    // The environment of a Qt client of this compositor, on Qt's Wayland
    // platform, with the given home and configuration folders.
    QProcessEnvironment ClientEnvironment(const QString& home) const;

    // The windows of the process `pid` as sway lists them: name, rect
    // (layout pixels of the output), focused.
    QList<QJsonObject> Windows(qint64 pid) const;

    // One sway command; false when sway refuses it.
    bool Command(const QString& command) const;

    // Asks sway to put the floating window `window` (an entry of Windows)
    // with its top-left at `topLeft`; true once the tree shows it there.
    bool PlaceWindow(const QJsonObject& window, QPoint topLeft, int timeoutMs) const;

    // The output's pixels in `rect` (layout pixels), as the compositor shows them.
    QImage Grab(const QRect& rect) const;

    // Real pointer input through the compositor's seat, each step handled
    // by the compositor when it returns. The compositor draws the pointer
    // into its grabs: a click ends with the pointer moved aside, to the
    // output's bottom-right corner.
    bool MovePointerTo(QPoint position) const;
    bool MovePointerBy(QPoint delta) const;
    bool Press() const;
    bool Release() const;
    bool Click(QPoint position) const;
    bool MovePointerAside() const;
    // A click where no window is, which ends whatever move the compositor
    // may still be making with the pointer (one it started for a request
    // that came after the button was up follows the pointer until the next
    // release).
    bool EndPointerGrab() const;

    QString Log() const;

private:
    QString RunSwaymsg(const QStringList& arguments, bool* ok) const;
    bool Pointer(const QByteArray& line) const;
    QByteArray ReadPointerAnswer() const;

    QString runtime_;
    QString socket_;
    QString display_;
    std::unique_ptr<QProcess> sway_;
    std::unique_ptr<QProcess> pointer_;
};

// The rect of a window listed by SwaySession::Windows.
QRect RectOf(const QJsonObject& window);
