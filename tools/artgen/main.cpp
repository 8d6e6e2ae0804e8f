// quinarelle-artgen OUTPUT_DIR FONT_DIR
//     Draws every built-in picture of the game: OUTPUT_DIR/bitmaps/<name>.png,
//     the picture the game shows at ratio 1, with <name>.bmp, the same
//     picture as a 24-bit BMP file for the tests; the same pictures drawn at
//     two and three times the resolution for high-density screens,
//     OUTPUT_DIR/bitmaps/<name>@2x.png and @3x.png; the status labels' glyph
//     advances, OUTPUT_DIR/StatusDigitAdvances.h; and
//     OUTPUT_DIR/icons/quinarelle-<size>.png, with the sizes up to 256 in
//     one Windows icon file, OUTPUT_DIR/icons/quinarelle.ico. Fails when the
//     status labels' font is not the face their glyph strip is drawn for. The lettering
//     comes from the faces of the game's typeface in FONT_DIR
//     (LiberationSans-Regular, -Bold and -BoldItalic.ttf), not from the
//     system's fonts.
// quinarelle-artgen --preview FOLDER FONT_DIR
//     Writes mock-ups of the windows built from those pictures as PNG files,
//     to look at the artwork without running the game.
#include "BmpWriter.h"
#include "Catalogue.h"
#include "IcoFile.h"
#include "Icons.h"
#include "pictures/Lettering.h"
#include "MockWindows.h"
#include "PngFile.h"
#include "FileBytes.h"
#include "StatusGlyphs.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

namespace {

constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};
// The sizes Windows asks a program's icon for, from the small one of a
// title bar or list to Explorer's largest view (scaled screens pick the
// next larger).
constexpr int kWindowsIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

bool WriteDenseVariants(const QString& bitmaps, int scale) {
    const PictureSet pictures = DrawAllBitmaps(scale);
    for (auto it = pictures.cbegin(); it != pictures.cend(); ++it) {
        const QString path = bitmaps + QStringLiteral("/%1@%2x.png").arg(it.key()).arg(scale);
        if (!WritePng(it.value(), path)) {
            std::fprintf(stderr, "quinarelle-artgen: cannot write %s\n", qPrintable(path));
            return false;
        }
    }
    return true;
}

int WriteArtwork(const QString& dir) {
    const QString bitmaps = dir + QStringLiteral("/bitmaps");
    const QString icons = dir + QStringLiteral("/icons");
    if (!QDir().mkpath(bitmaps) || !QDir().mkpath(icons)) {
        std::fprintf(stderr, "quinarelle-artgen: cannot create %s\n", qPrintable(dir));
        return 1;
    }
    const QString fontProblem = StatusFontProblem();
    if (!fontProblem.isEmpty()) {
        std::fprintf(stderr, "quinarelle-artgen: %s\n", qPrintable(fontProblem));
        return 1;
    }
    const QString advances = dir + QStringLiteral("/StatusDigitAdvances.h");
    if (!WriteFileBytes(StatusAdvancesHeader(StatusGlyphAdvances()), advances)) {
        std::fprintf(stderr, "quinarelle-artgen: cannot write %s\n", qPrintable(advances));
        return 1;
    }
    const PictureSet pictures = DrawAllBitmaps(1);
    for (auto it = pictures.cbegin(); it != pictures.cend(); ++it) {
        const QString path = bitmaps + QLatin1Char('/') + it.key();
        if (!WriteBmp24(it.value(), path + QStringLiteral(".bmp")) ||
            !WritePng(it.value(), path + QStringLiteral(".png"))) {
            std::fprintf(stderr, "quinarelle-artgen: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    for (int scale : {2, 3})
        if (!WriteDenseVariants(bitmaps, scale))
            return 1;
    for (int size : kIconSizes) {
        const QString path = icons + QStringLiteral("/quinarelle-%1.png").arg(size);
        if (!AppIcon(size).save(path, "PNG")) {
            std::fprintf(stderr, "quinarelle-artgen: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    QList<QImage> windowsIcons;
    for (int size : kWindowsIconSizes)
        windowsIcons.append(AppIcon(size));
    const QString ico = icons + QStringLiteral("/quinarelle.ico");
    const QByteArray icoBytes = IcoFileBytes(windowsIcons);
    if (icoBytes.isEmpty() || !WriteFileBytes(icoBytes, ico)) {
        std::fprintf(stderr, "quinarelle-artgen: cannot write %s\n", qPrintable(ico));
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    const bool preview = args.size() == 4 && args[1] == QStringLiteral("--preview");
    if (!preview && (args.size() != 3 || args[1].startsWith(QLatin1Char('-')))) {
        std::fprintf(stderr, "usage: quinarelle-artgen OUTPUT_DIR FONT_DIR\n"
                             "       quinarelle-artgen --preview FOLDER FONT_DIR\n");
        return 2;
    }
    const QString fontProblem = LoadLetteringFonts(args.last());
    if (!fontProblem.isEmpty()) {
        std::fprintf(stderr, "quinarelle-artgen: %s\n", qPrintable(fontProblem));
        return 1;
    }
    if (preview) {
        if (!QDir().mkpath(args[2]) || !WriteMockWindows(DrawAllBitmaps(1), args[2])) {
            std::fprintf(stderr, "quinarelle-artgen: cannot write the previews to %s\n", qPrintable(args[2]));
            return 1;
        }
        return 0;
    }
    return WriteArtwork(args[1]);
}
