#pragma once

#include "widgets/HoverButton.h"

#include <QColor>
#include <QDialog>
#include <QPointer>
#include <QSize>

#include <vector>

class QFont;
class QLabel;
class ChoiceControl;
class PictureControl;

// What the five dialogs share: a borderless, fixed-size modal window that
// is dragged by its top band, centred over its parent at every show, with
// hover buttons that light up under the pointer and go back to normal when
// the pointer moves over the window's bare background.
class DialogWindow : public QDialog {
    Q_OBJECT
public:
    const HoverGroup& HoverButtons() const { return hover_; }

    void setVisible(bool visible) override;

    // The background handler: every button back to its normal look. Bound
    // to the dialog's bare surface, or to a background picture (About).
    void FormMouseMove();

    // The keyboard: the first key of a showing lights `enter` before it acts
    // (the look a showing starts with may be the last showing's, chosen by
    // nobody now); then Enter takes the lit button, Escape takes `escape`,
    // the safe answer, and Tab and the arrow keys light the next or
    // previous button.
    void SetKeyAnswers(HoverButton* enter, HoverButton* escape);
    HoverButton* EnterButton() const { return enter_; }
    HoverButton* EscapeButton() const { return escape_; }
    // What brought the dialog up, said by a screen reader before the
    // dialog's own words (the five that ended a game); set by the caller
    // before the show, and cleared after it.
    void SetOccasion(const QString& words) { occasion_ = words; }
    const QString& Occasion() const { return occasion_; }

    // The answer of a choice group the keyboard is on, or nullptr while it
    // is on the buttons.
    ChoiceControl* KeyboardChoice() const { return keyOn_; }

protected:
    // background: the window colour; an invalid colour leaves the default.
    DialogWindow(QWidget* parent, const QString& caption, QSize clientSize, QColor background);

    // A hover button "ButtonN" (pictures ButtonNA and ButtonNB) at pos with
    // the given A and B bitmaps; its moves light it, its clicks run onClick.
    template <typename Handler>
    HoverButton* AddButton(const QString& name, QPoint pos, const QString& bitmapA,
                           const QString& bitmapB, Handler onClick) {
        HoverButton* button = CreateButton(name, pos, bitmapA, bitmapB);
        connect(button, &HoverButton::clicked, this, onClick);
        return button;
    }

    // A group of answers chosen one at a time: one stop of Tab and Shift+Tab
    // each, before the buttons, entered at the chosen answer; there the
    // arrows walk the group and Space or Enter choose, as a click.
    void AddChoiceGroup(std::vector<ChoiceControl*> choices) { groups_.push_back(std::move(choices)); }

    // A picture that takes no part in hovering (title plates, logos).
    PictureControl* AddPicture(QWidget* parent, const QString& name, const QRect& geometry,
                               const QString& bitmap);
    // A plain-text label at a fixed place and size.
    QLabel* AddLabel(QWidget* parent, const QString& name, const QRect& geometry, const QString& text,
                     const QFont& font, Qt::Alignment alignment);

    // Raised at the start of every show, before the dialog appears.
    virtual void ActivateForm() {}

    // Runs once, before the first show, with the game's fonts registered:
    // the parts of a dialog that need the font system to be placed (captions
    // with their frames, a text field, links fitted to their text). The
    // dialogs are created at start, right after the main window's first
    // frame; loading fonts then would cost every start more time and memory
    // than all the rest of the dialogs.
    virtual void LayOutText() {}

    // Whether moves over the dialog's own surface reset the buttons (false
    // when a background picture covers the surface and takes that role).
    void SetSurfaceResetsButtons(bool resets) { surfaceResets_ = resets; }

    void showEvent(QShowEvent* event) override;
#ifdef Q_OS_WIN
    void closeEvent(QCloseEvent* event) override;
#endif
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    bool event(QEvent* event) override;

private:
    // The first key of a showing: `enter` lit, and said.
    void TakeFirstKey();
    // Lights the button after (or before) the lit one, or after `enter`.
    void LightNext(bool forward);
    // Tab's way: through the choice groups, then the buttons.
    void NextStop(bool forward);
    void StepInGroup(bool forward);
    // The keyboard onto an answer, or (nullptr) back to the buttons.
    void KeyOnChoice(ChoiceControl* choice);

    HoverButton* CreateButton(const QString& name, QPoint pos, const QString& bitmapA,
                              const QString& bitmapB);

    HoverGroup hover_;
    bool surfaceResets_ = true;
    bool textLaidOut_ = false;
    HoverButton* enter_ = nullptr;
    HoverButton* escape_ = nullptr;
    // The window that was active when the dialog was shown (see setVisible).
    QPointer<QWidget> below_;
    std::vector<std::vector<ChoiceControl*>> groups_;
    ChoiceControl* keyOn_ = nullptr;
    QString occasion_;
    bool keyedThisShow_ = false;
    bool announcedThisShow_ = false;
};

// Fonts of the dialogs: the game's own typeface, registered before the first
// show (GameFonts.h), then the named face and metric-compatible stand-ins,
// should the carried faces be missing.
QFont DialogFont(const QString& family, int pixelSize, bool bold);
