#pragma once

#include "DialogWindow.h"
#include "game/GameSession.h"

#include <QFont>

#include <array>
#include <cstdint>

class QLabel;
class QLineEdit;
class SettingsStore;
struct Forms;

// High Scores: Mode 1 shows the table; any other mode takes the name of a
// new record holder at rank NewRank and stores that rank on OK.
class TForm3b : public DialogWindow {
    Q_OBJECT
public:
    TForm3b(quinarelle::GameSession& session, SettingsStore& store, Forms& forms, QWidget* parent);

    std::uint8_t Mode = 0;
    std::int32_t NewRank = 0;

    QLabel* TopLabel1 = nullptr; // "Enter your name:"
    QLineEdit* Edit1 = nullptr; // made before the dialog is first shown
    QLabel* TopLabel2 = nullptr; // "Name"
    QLabel* TopLabel3 = nullptr; // "Moves"
    // Row r (1..5): the rank and name, and the number of moves; index 0 is
    // unused so rows read as ranks.
    std::array<QLabel*, 6> NameLabels{};
    std::array<QLabel*, 6> MovesLabels{};
    HoverButton* Button1 = nullptr; // OK

    void Edit1Change();
    void Button1Click();

protected:
    void ActivateForm() override;
    void LayOutText() override;

private:
    bool EntryMode() const { return Mode != 1; }
    bool HasNewRank() const { return NewRank >= 1 && NewRank <= quinarelle::HighScoreTable::Ranks; }
    void PlaceRows(int headsTop, int firstRowTop, int rowStep);
    // The dialog's words for a screen reader, after the rows are filled.
    void TellScreenReader();

    quinarelle::GameSession& session_;
    SettingsStore& store_;
    QFont font_;
};
