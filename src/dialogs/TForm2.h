#pragma once

#include "game/GameSession.h"

#include <QDialog>

class SettingsStore;
struct Forms;

// Options: board, stone pair and first player, changed in memory as they are
// clicked and stored on a confirmed OK, which also sets Applied. Applied is
// cleared each time the dialog is shown.
class TForm2 : public QDialog {
    Q_OBJECT
public:
    TForm2(quinarelle::GameSession& session, SettingsStore& store, Forms& forms, QWidget* parent);

    bool Applied = false;
};
