#include "QuinarelleApp.h"

#include "DeferredDialogs.h"
#include "mainwindow/TForm1.h"
#include "dialogs/TForm2.h"
#include "dialogs/TForm3a.h"
#include "dialogs/TForm3b.h"
#include "dialogs/TForm4.h"
#include "dialogs/TForm5a.h"
#include "persistence/SettingsStore.h"

QuinarelleApp::QuinarelleApp(std::unique_ptr<SettingsStore> store) : store_(std::move(store)) {
    // The main window loads the settings while it is created; the dialogs
    // are created after its first frame, hidden, and run no code until they
    // are shown.
    form1_ = std::make_unique<TForm1>(session_, *store_, forms_);
    forms_.Form1 = form1_.get();
    deferredDialogs_ = std::make_unique<DeferredDialogs>(form1_.get(), [this] { BuildDialogs(); });
    forms_.createDialogs = [this] { CreateDialogs(); };
}

void QuinarelleApp::CreateDialogs() {
    deferredDialogs_->CreateNow();
}

bool QuinarelleApp::DialogsCreated() const {
    return deferredDialogs_->Created();
}

void QuinarelleApp::BuildDialogs() {
    forms_.Form2 = new TForm2(session_, *store_, forms_, forms_.Form1);
    forms_.Form3a = new TForm3a(forms_, forms_.Form1);
    forms_.Form3b = new TForm3b(session_, *store_, forms_, forms_.Form1);
    forms_.Form4 = new TForm4(forms_, forms_.Form1);
    forms_.Form5a = new TForm5a(forms_, forms_.Form1);
}

QuinarelleApp::~QuinarelleApp() {
    deferredDialogs_.reset();
    form1_.reset();
    forms_ = Forms{};
}
