#pragma once

#include "game/GameSession.h"

#include <QDialog>

#include <cstdint>

class SettingsStore;
struct Forms;

// High Scores: Mode 1 shows the table; any other mode takes the name of a
// new record holder at rank NewRank and stores that rank on OK.
class TForm3b : public QDialog {
    Q_OBJECT
public:
    TForm3b(quinarelle::GameSession& session, SettingsStore& store, Forms& forms, QWidget* parent);

    std::uint8_t Mode = 0;
    std::int32_t NewRank = 0;
};
