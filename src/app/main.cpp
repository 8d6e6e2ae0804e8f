#include "QuinarelleApp.h"
#include "game/ProductInfo.h"
#include "mainwindow/TForm1.h"
#include "WindowIcon.h"
#include "instance/SingleInstance.h"
#include "persistence/SettingsStore.h"
#include "widgets/PicturePrefetch.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(product::kName));
    // No display name: on X11 Qt appends it to every window's title, and
    // the dialogs' and the message boxes' captions are their own.
    QApplication::setOrganizationName(QString::fromLatin1(product::kMaker));

    // A second copy shows the running one and leaves the store alone.
    SingleInstance instance;
    if (!instance.Acquire())
        return 0;

    QApplication::setWindowIcon(WindowIcon());

    QuinarelleApp game(std::make_unique<SettingsStore>());
    instance.SetWindow(game.Form1());
    // The first frame's pictures decode on other cores while the window is
    // created and mapped.
    PrefetchShownPictures(game.Form1());
    game.Form1()->show();
    return app.exec();
}
