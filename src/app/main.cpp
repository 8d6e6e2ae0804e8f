#include "FailureBoxes.h"
#include "QuinarelleApp.h"
#include "Translations.h"
#include "pictures/Relettering.h"
#include "WaylandClient.h"
#include "game/ProductInfo.h"
#include "mainwindow/TForm1.h"
#include "WindowIcon.h"
#include "instance/SingleInstance.h"
#include "persistence/SettingsStore.h"
#include "widgets/PicturePrefetch.h"

#include <QApplication>
#include <QTimer>
#include <QtDebug>

int main(int argc, char* argv[]) {
    PrepareWaylandClient();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(product::kName));
    // No display name: on X11 Qt appends it to every window's title, and
    // the dialogs' and the message boxes' captions are their own.
    QApplication::setOrganizationName(QString::fromLatin1(product::kMaker));
    // Before anything is shown or reported: every text in the player's
    // language. Nothing stored depends on it.
    InstallTranslations(app);
    // The pictures' words too, before the first is decoded.
    UsePictureWordsOfLanguage();

    // A second copy shows the running one and leaves the store alone.
    SingleInstance instance;
    if (!instance.Acquire())
        return 0;

    QApplication::setWindowIcon(WindowIcon());

    auto store = std::make_unique<SettingsStore>();
    store->SetErrorReporter(ShowStoreFailure);
    QuinarelleApp game(std::move(store));
    instance.SetWindow(game.Form1());
    // The first frame's pictures decode on other cores while the window is
    // created and mapped.
    PrefetchShownPictures(game.Form1());
    game.Form1()->show();
    if (const QString problem = instance.Problem(); !problem.isEmpty()) {
        // Also in the log, where whoever started the game from a terminal
        // (or a test) reads it; the box comes over the first frame.
        qWarning().noquote() << problem;
        QTimer::singleShot(0, game.Form1(), [&game, problem] { ShowGuardProblem(game.Form1(), problem); });
    }
    return app.exec();
}
