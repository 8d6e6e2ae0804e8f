#pragma once

#include "dialogs/Forms.h"
#include "game/GameSession.h"

#include <memory>

class DeferredDialogs;
class SettingsStore;

// The application's state and windows: the one game session, the settings
// store, and the six windows created once in order (the main window first,
// then the dialogs as its children, so they centre over it and go with it).
// The dialogs are created right after the main window's first frame, or
// earlier when input or a close request comes first. The windows live as
// long as this object.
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

    // Creates the dialogs now unless they exist already (for a main window
    // that is never shown, or whoever needs them before its first frame).
    void CreateDialogs();
    bool DialogsCreated() const;

private:
    void BuildDialogs();

    quinarelle::GameSession session_;
    std::unique_ptr<SettingsStore> store_;
    Forms forms_;
    // Owns the main window, which owns the dialogs; destroyed first, while
    // the session, the store and the window set are still there.
    std::unique_ptr<TForm1> form1_;
    std::unique_ptr<DeferredDialogs> deferredDialogs_;
};
