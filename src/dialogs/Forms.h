#pragma once

#include <functional>

class TForm1;
class TForm2;
class TForm3a;
class TForm3b;
class TForm4;
class TForm5a;

// The six windows of the application, created once at start-up in this
// order and kept until the process ends. The dialogs come just after the
// main window's first frame; code that may run before then reaches them
// through WithDialogs(). Every window holds a reference to this set, so
// each can reach the others by their instance names.
struct Forms {
    TForm1* Form1 = nullptr;   // main window
    TForm2* Form2 = nullptr;   // Options
    TForm3a* Form3a = nullptr; // Game result
    TForm3b* Form3b = nullptr; // High Scores
    TForm4* Form4 = nullptr;   // About
    TForm5a* Form5a = nullptr; // Confirmation

    // Set by the application: creates the dialogs unless they exist.
    std::function<void()> createDialogs;

    // The set, with every dialog created.
    Forms& WithDialogs() {
        if (!Form5a && createDialogs)
            createDialogs();
        return *this;
    }
};
