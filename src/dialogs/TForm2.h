#pragma once

#include "DialogWindow.h"
#include "game/GameSession.h"
#include "widgets/ChoiceControl.h"

#include <QRect>
#include <QString>

#include <utility>
#include <vector>

class QGroupBox;

class SettingsStore;
struct Forms;

// Options: board, stone pair and first player, changed in memory as they are
// clicked and stored on a confirmed OK, which also sets Applied. Applied is
// cleared each time the dialog is shown.
class TForm2 : public DialogWindow {
    Q_OBJECT
public:
    TForm2(quinarelle::GameSession& session, SettingsStore& store, Forms& forms, QWidget* parent);

    bool Applied = false;

    QGroupBox* Box1 = nullptr; // field
    QGroupBox* Box2 = nullptr; // figures
    QGroupBox* Box3 = nullptr; // who starts
    ChoiceControl* Box1Image1 = nullptr;
    ChoiceControl* Box1Image2 = nullptr;
    ChoiceControl* Box1Image3 = nullptr;
    ChoiceControl* Box2Image1 = nullptr;
    ChoiceControl* Box2Image2 = nullptr;
    ChoiceControl* Box2Image3 = nullptr;
    ChoiceControl* Box3Image1 = nullptr;
    ChoiceControl* Box3Image2 = nullptr;
    HoverButton* Button1 = nullptr; // Reset game counter
    HoverButton* Button2 = nullptr; // OK
    HoverButton* Button3 = nullptr; // Cancel

    // sender: the clicked preview, or nullptr to redraw the row for the
    // current choice.
    void Box1ImageClick(QObject* sender);
    void Box2ImageClick(QObject* sender);
    void Box3ImageClick(QObject* sender);
    void Button1Click();
    void Button2Click();
    void Button3Click();

protected:
    void ActivateForm() override;
    void LayOutText() override;

private:
    QGroupBox* AddBox(const QString& name, const QRect& geometry, const QString& caption);
    ChoiceControl* AddPreview(QGroupBox* box, const QString& name, const QRect& geometry);
    // Shows the Confirmation dialog with the question; true unless it was
    // answered "No".
    bool Confirmed(const QString& question);

    quinarelle::GameSession& session_;
    SettingsStore& store_;
    Forms& forms_;
    // Set when the text is laid out: each box's caption, and each preview
    // with the place it has across (down follows the box's frame).
    std::vector<std::pair<QGroupBox*, QString>> captions_;
    std::vector<std::pair<ChoiceControl*, QRect>> previews_;
};
