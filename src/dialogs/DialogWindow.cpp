#include "DialogWindow.h"

#include "DialogOutline.h"
#include "pictures/GameFonts.h"

#include "pictures/GameFont.h"
#include "widgets/AccessibleControls.h"
#include "widgets/BorderlessWindow.h"
#include "widgets/ChoiceControl.h"
#include "widgets/PictureControl.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QShowEvent>
#include <QWindow>

#include <algorithm>

#ifdef Q_OS_WIN
#include <QCloseEvent>

#include <windows.h>
#endif

namespace {
constexpr QSize kButtonSize(140, 25);
}

QFont DialogFont(const QString& family, int pixelSize, bool bold) {
    QFont font;
    font.setFamilies({QString::fromLatin1(GameFont::kFamily), family, QStringLiteral("Arimo"),
                      QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
#ifdef Q_OS_WIN
    // Full hinting, Windows' default at a scale of 1 (Qt turns it off when
    // the screen is scaled), snaps the bold face's stems to one pixel at
    // the dialogs' sizes: bold would look regular. Hinted in height only,
    // as at other scales and on Linux, the strokes keep their weight.
    font.setHintingPreference(QFont::PreferVerticalHinting);
#endif
    return font;
}

DialogWindow::DialogWindow(QWidget* parent, const QString& caption, QSize clientSize, QColor background)
    : QDialog(parent) {
    InstallControlAccessibility();
    BorderlessWindow::MakeFrameless(this);
    setModal(true);
    setWindowTitle(caption);
    setFixedSize(clientSize);
    if (background.isValid()) {
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, background);
        setPalette(palette);
        setAutoFillBackground(true);
    }
    // Moves must arrive without a button held for the hover to follow them.
    setMouseTracking(true);
    BorderlessWindow::InstallDragBand(this);
    // A borderless grey dialog over the grey Options dialog or the board
    // needs an edge of its own to stand apart.
    new DialogOutline(this, QColor(150, 150, 150));
}

void DialogWindow::setVisible(bool visible) {
    // Before the show itself, so the children made here appear with the
    // dialog and ActivateForm finds them.
    if (visible && !textLaidOut_) {
        textLaidOut_ = true;
        LoadGameFonts();
        LayOutText();
    }
#ifdef Q_OS_WIN
    // Every dialog's parent is the main window, which makes the main window
    // its owner on Windows. A closing dialog hands the keyboard to its
    // owner; one opened from another dialog (the confirmation over Options)
    // would hand it to the main window, still disabled under the outer
    // dialog. So the owner is the window that was active at the show, the
    // dialog below, or else the parent; and it is enabled before the
    // dialog goes, as for any modal window on Windows (Qt enables it only
    // after the hide, when the activation has gone elsewhere).
    if (visible && !isVisible()) {
        QWidget* below = QApplication::activeWindow();
        // A window just hidden may still count as active a moment longer.
        below_ = below != this && below && below->isVisible() ? below : nullptr;
        QWidget* owner = below_ ? below_.data() : parentWidget() ? parentWidget()->window() : nullptr;
        if (owner && owner->windowHandle()) {
            create();
            windowHandle()->setTransientParent(owner->windowHandle());
        }
    }
    if (!visible && isVisible() && below_ && below_->isVisible())
        ::EnableWindow(reinterpret_cast<HWND>(below_->winId()), TRUE);
#endif
    // Placed before it is mapped: a frameless window moved once shown may
    // leave Qt holding its first place (X's notices of the two can cross),
    // and then tell a screen reader or a magnifier that place.
    if (visible && !isVisible())
        BorderlessWindow::CentreOver(this, parentWidget());
    QDialog::setVisible(visible);
}

HoverButton* DialogWindow::CreateButton(const QString& name, QPoint pos, const QString& bitmapA,
                                        const QString& bitmapB) {
    auto* button = new HoverButton(this, name + QLatin1Char('A'), name + QLatin1Char('B'),
                                   QRect(pos, kButtonSize), pos, bitmapA, bitmapB);
    hover_.Add(button);
    connect(button, &HoverButton::mouseMoved, this, [this, button] {
        KeyOnChoice(nullptr);
        hover_.Highlight(button);
    });
    return button;
}

PictureControl* DialogWindow::AddPicture(QWidget* parent, const QString& name, const QRect& geometry,
                                         const QString& bitmap) {
    auto* picture = new PictureControl(parent, name, geometry);
    picture->setPicture(bitmap);
    picture->setReportsMouse(false);
    return picture;
}

QLabel* DialogWindow::AddLabel(QWidget* parent, const QString& name, const QRect& geometry,
                               const QString& text, const QFont& font, Qt::Alignment alignment) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    // Names typed by the player are shown as typed, never as markup.
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(geometry);
    label->setFont(font);
    label->setAlignment(alignment);
    label->setText(text);
    return label;
}

void DialogWindow::FormMouseMove() {
    hover_.ResetAll();
}

void DialogWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A window restored by the system is not a new show.
    if (event->spontaneous())
        return;
    keyedThisShow_ = false;
    announcedThisShow_ = false;
    KeyOnChoice(nullptr);
    ActivateForm();
}

#ifdef Q_OS_WIN
void DialogWindow::closeEvent(QCloseEvent* event) {
    // The dialog hides (QDialog rejects) and keeps its native window, which
    // Qt destroys when a close is accepted. Under wine the window manager
    // hands the keyboard over after the fact: when the confirmation and
    // Options close back to back it offers the focus to Options, and only
    // a live window passes it on to the one the game activated.
    QDialog::closeEvent(event);
    if (!isVisible())
        event->ignore();
}
#endif

void DialogWindow::mouseMoveEvent(QMouseEvent* event) {
    // Labels, group boxes and the edit box pass their moves on to the
    // dialog; only moves over the bare surface reset the buttons.
    if (surfaceResets_ && !childAt(event->position().toPoint()))
        FormMouseMove();
    QDialog::mouseMoveEvent(event);
}

void DialogWindow::SetKeyAnswers(HoverButton* enter, HoverButton* escape) {
    enter_ = enter;
    escape_ = escape;
}

void DialogWindow::keyPressEvent(QKeyEvent* event) {
    // Keys held with Ctrl or Alt belong to nobody here.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        QDialog::keyPressEvent(event);
        return;
    }
    // A modifier alone (Shift of a capital typed in a field) is no answer.
    switch (event->key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
    case Qt::Key_AltGr:
    case Qt::Key_CapsLock:
        QDialog::keyPressEvent(event);
        return;
    default:
        break;
    }
    TakeFirstKey();
    if (keyOn_) {
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            keyOn_->Click();
            event->accept();
            return;
        case Qt::Key_Right:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Up:
            StepInGroup(event->key() == Qt::Key_Right || event->key() == Qt::Key_Down);
            event->accept();
            return;
        default:
            break;
        }
    }
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (HoverButton* lit = hover_.Highlighted() ? hover_.Highlighted() : enter_)
            lit->Click();
        break;
    case Qt::Key_Escape:
        // Never QDialog's reject: the dialog's own safe answer, so the
        // caller reads what that button sets.
        if (escape_)
            escape_->Click();
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        LightNext(true);
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
        LightNext(false);
        break;
    default:
        QDialog::keyPressEvent(event);
        return;
    }
    event->accept();
}

bool DialogWindow::focusNextPrevChild(bool next) {
    // The picture buttons take the place of focusable controls; a text field
    // keeps the keyboard for typing meanwhile.
    if (hover_.Buttons().empty())
        return QDialog::focusNextPrevChild(next);
    TakeFirstKey();
    NextStop(next);
    return true;
}

bool DialogWindow::event(QEvent* event) {
    const bool handled = QDialog::event(event);
    // Once the window is active a screen reader listens: it hears the button
    // that Enter would take, unless a control of the dialog has the focus.
    if (event->type() == QEvent::WindowActivate && !announcedThisShow_ && isVisible()) {
        announcedThisShow_ = true;
        if (enter_ && !focusWidget())
            enter_->AnnounceFocus();
    }
    return handled;
}

void DialogWindow::TakeFirstKey() {
    if (keyedThisShow_)
        return;
    keyedThisShow_ = true;
    if (enter_ && !enter_->IsHighlighted() && !keyOn_) {
        hover_.Highlight(enter_);
        // A field being typed in keeps the screen reader's attention.
        if (!focusWidget())
            enter_->AnnounceFocus();
    }
}

void DialogWindow::LightNext(bool forward) {
    const auto& buttons = hover_.Buttons();
    if (buttons.empty())
        return;
    HoverButton* from = hover_.Highlighted() ? hover_.Highlighted() : enter_;
    const auto found = std::find(buttons.begin(), buttons.end(), from);
    const int count = int(buttons.size());
    int index = found == buttons.end() ? (forward ? -1 : 0) : int(found - buttons.begin());
    index = (index + (forward ? 1 : count - 1)) % count;
    hover_.Highlight(buttons[size_t(index)]);
    buttons[size_t(index)]->AnnounceFocus();
}

void DialogWindow::NextStop(bool forward) {
    const auto& buttons = hover_.Buttons();
    const int groups = int(groups_.size());
    const int stops = groups + int(buttons.size());
    int at = -1;
    if (keyOn_) {
        for (int g = 0; g < groups; ++g)
            if (std::find(groups_[size_t(g)].begin(), groups_[size_t(g)].end(), keyOn_) != groups_[size_t(g)].end())
                at = g;
    } else {
        HoverButton* from = hover_.Highlighted() ? hover_.Highlighted() : enter_;
        const auto found = std::find(buttons.begin(), buttons.end(), from);
        if (found != buttons.end())
            at = groups + int(found - buttons.begin());
    }
    if (at < 0)
        at = forward ? -1 : 0;
    const int next = (at + (forward ? 1 : stops - 1)) % stops;
    if (next >= groups) {
        KeyOnChoice(nullptr);
        hover_.Highlight(buttons[size_t(next - groups)]);
        buttons[size_t(next - groups)]->AnnounceFocus();
        return;
    }
    // Into a group at its chosen answer; no button is lit meanwhile, so
    // Enter chooses.
    const auto& group = groups_[size_t(next)];
    const auto chosen = std::find_if(group.begin(), group.end(), [](ChoiceControl* c) { return c->IsChosen(); });
    hover_.ResetAll();
    KeyOnChoice(chosen != group.end() ? *chosen : group.front());
}

void DialogWindow::StepInGroup(bool forward) {
    for (const auto& group : groups_) {
        const auto found = std::find(group.begin(), group.end(), keyOn_);
        if (found == group.end())
            continue;
        const int count = int(group.size());
        const int index = (int(found - group.begin()) + (forward ? 1 : count - 1)) % count;
        KeyOnChoice(group[size_t(index)]);
        return;
    }
}

void DialogWindow::KeyOnChoice(ChoiceControl* choice) {
    if (keyOn_)
        keyOn_->SetKeyboardOn(false);
    keyOn_ = choice;
    if (keyOn_)
        keyOn_->SetKeyboardOn(true);
}
