#pragma once

#include "Forms.h"
#include "game/GameSession.h"

#include <memory>

class SettingsStore;

// The application's state and windows: the one game session, the settings
// store, and the six windows created once in order (the main window first,
// then the dialogs as its children, so they centre over it and go with it).
// The windows live as long as this object.
class QuinarelleApp {
public:
    // The store decides where the settings live: the user's native store in
    // the game, a temporary file in tests.
    explicit QuinarelleApp(std::unique_ptr<SettingsStore> store);
    ~QuinarelleApp();

    QuinarelleApp(const QuinarelleApp&) = delete;
    QuinarelleApp& operator=(const QuinarelleApp&) = delete;

    quinarelle::GameSession& Session() { return session_; }
    SettingsStore& Store() { return *store_; }
    const Forms& Windows() const { return forms_; }
    TForm1* Form1() const { return forms_.Form1; }

private:
    quinarelle::GameSession session_;
    std::unique_ptr<SettingsStore> store_;
    Forms forms_;
    // Owns the main window, which owns the dialogs; destroyed first, while
    // the session, the store and the window set are still there.
    std::unique_ptr<TForm1> form1_;
};
