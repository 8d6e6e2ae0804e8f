#include "BoardVoice.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

// One of the two speakers: transparent to the pointer and to painting.
class VoiceSpot : public QWidget {
    Q_OBJECT
public:
    explicit VoiceSpot(QWidget* window) : QWidget(window) {
        setObjectName(QStringLiteral("BoardVoice"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        // Focusable, but never by Tab or a click.
        setFocusPolicy(Qt::ClickFocus);
        hide();
    }
    QString text;
};

// A filler: Orca says its name and no role. The name is read from the spot
// rather than set with setAccessibleName,
// which would send a name change as well: some screen readers fail on Qt's
// form of that event.
class VoiceSpotAccessible : public QAccessibleWidget {
public:
    explicit VoiceSpotAccessible(VoiceSpot* spot) : QAccessibleWidget(spot, QAccessible::Client) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return static_cast<VoiceSpot*>(widget())->text;
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* VoiceFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("VoiceSpot"))
        return new VoiceSpotAccessible(static_cast<VoiceSpot*>(object));
    // The main window is a plain widget, which Qt calls a filler; as a
    // window, its controls' places within it are measured from it (Qt's
    // bridge looks for a window or dialog among the ancestors, and without
    // one gives screen places as window places).
    if (className == QLatin1String("TForm1"))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    return nullptr;
}

} // namespace

void BoardVoice::InstallAccessibility() {
    static bool installed = false;
    if (!installed) {
        installed = true;
        QAccessible::installFactory(VoiceFactory);
    }
}

BoardVoice::BoardVoice(QWidget* window) {
    InstallAccessibility();
    spots_[0] = new VoiceSpot(window);
    spots_[1] = new VoiceSpot(window);
}

void BoardVoice::Say(const QString& text, const QRect& where) {
    inUse_ = true;
    current_ = 1 - current_;
    auto* spot = static_cast<VoiceSpot*>(spots_[current_]);
    spot->text = text;
    spot->setGeometry(where);
    spot->show();
    spot->setFocus(Qt::OtherFocusReason);
    // Hidden only now, so the focus never falls back to the window between.
    spots_[1 - current_]->hide();
}

QString BoardVoice::LastSaid() const {
    return static_cast<VoiceSpot*>(spots_[current_])->text;
}

QWidget* BoardVoice::Speaker() const {
    return spots_[current_];
}

#include "BoardVoice.moc"
