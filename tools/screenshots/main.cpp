// quinarelle-screenshots FOLDER
//     Grabs the main window in play and the Options dialog as PNG files for
//     the README, at the device pixel ratio of the screen it runs on: run it
//     on the offscreen platform with QT_SCALE_FACTOR=1 and 2
//     (scripts/screenshots.sh); in English unless
//     QUINARELLE_SCREENSHOT_LANGUAGE names another language.
//     Settings go to a temporary folder.
#include "dialogs/TForm2.h"
#include "dialogs/Forms.h"
#include "app/QuinarelleApp.h"
#include "app/Translations.h"
#include "pictures/Relettering.h"
#include "mainwindow/TForm1.h"
#include "persistence/SettingsStore.h"
#include "widgets/RoundedShape.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QtMath>

#include <cstdio>

namespace {

void Settle(int milliseconds) {
    const QDeadlineTimer deadline(milliseconds);
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// The grab with the corners outside the window's rounded shape transparent,
// as the window shows on a desktop.
QImage RoundedGrab(QWidget* window) {
    QImage grab = window->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const qreal ratio = grab.devicePixelRatio();
    const QRegion shape = RoundedRegion(window->size(), 49, 49, ratio);
    for (int y = 0; y < grab.height(); ++y)
        for (int x = 0; x < grab.width(); ++x)
            if (!shape.contains(QPoint(x, y)))
                grab.setPixel(x, y, qRgba(0, 0, 0, 0));
    return grab;
}

bool Save(const QImage& image, const QString& folder, const QString& name) {
    const int ratio = qRound(image.devicePixelRatio());
    const QString path = QDir(folder).filePath(ratio == 1 ? name + QStringLiteral(".png")
                                                          : QStringLiteral("%1@%2x.png").arg(name).arg(ratio));
    if (!image.save(path)) {
        std::fprintf(stderr, "quinarelle-screenshots: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The README's pictures are English whatever the desktop speaks;
    // QUINARELLE_SCREENSHOT_LANGUAGE=de grabs the windows in German.
    InstallTranslations(app, {qEnvironmentVariable("QUINARELLE_SCREENSHOT_LANGUAGE", QStringLiteral("en"))});
    UsePictureWordsOfLanguage();
    if (app.arguments().size() != 2) {
        std::fprintf(stderr, "usage: quinarelle-screenshots FOLDER\n");
        return 2;
    }
    const QString folder = app.arguments().at(1);
    QTemporaryDir settings;
    if (!QDir().mkpath(folder) || !settings.isValid())
        return 1;
    QApplication::setQuitOnLastWindowClosed(false);

    QuinarelleApp game(std::make_unique<SettingsStore>(settings.filePath(QStringLiteral("Quinarelle.ini"))));
    TForm1* form = game.Form1();
    form->show();
    Settle(300);
    // A game in play: a few of the human's stones, each answered by the
    // computer, well short of five in a row.
    const QPoint moves[] = {{10, 10}, {11, 9}, {9, 11}, {12, 10}};
    for (QPoint cell : moves)
        form->HumanMove(cell.x() * TForm1::kCellSize + 12, cell.y() * TForm1::kCellSize + 12);
    Settle(1200); // the clock shows a second
    if (!Save(RoundedGrab(form), folder, QStringLiteral("main-window")))
        return 1;

    TForm2* options = game.Windows().Form2;
    if (!options)
        return 1;
    options->show();
    Settle(200);
    const bool saved = Save(options->grab().toImage(), folder, QStringLiteral("options"));
    options->hide();
    return saved ? 0 : 1;
}
