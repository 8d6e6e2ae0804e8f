#include "Catalogue.h"

#include "Backgrounds.h"
#include "Emblem.h"
#include "Layout.h"
#include "Palette.h"
#include "Plates.h"
#include "Previews.h"
#include "Stones.h"
#include "Tiles.h"

namespace {

QString Look(bool b) { return b ? QStringLiteral("B") : QStringLiteral("A"); }

void AddSkins(PictureSet& set) {
    for (int n = 1; n <= 3; ++n) {
        set.insert(QStringLiteral("F1Field%1").arg(n), BoardPicture(n));
        for (bool b : {false, true}) {
            set.insert(QStringLiteral("F2Field%1%2").arg(n).arg(Look(b)), FieldPreview(n, b));
            for (int m = 1; m <= 3; ++m) {
                set.insert(QStringLiteral("F1Field%1Fig%2%3").arg(n).arg(m).arg(Look(b)), StonePicture(n, m, !b));
                set.insert(QStringLiteral("F2Field%1Fig%2%3").arg(n).arg(m).arg(Look(b)), PairPreview(n, m, b));
            }
        }
    }
    for (bool b : {false, true}) {
        set.insert(QStringLiteral("F2Player1%1").arg(Look(b)), PlayerPreview(1, b));
        set.insert(QStringLiteral("F2Player2%1").arg(Look(b)), PlayerPreview(2, b));
    }
}

void AddMainWindow(PictureSet& set) {
    const QImage background = MainBackground();
    set.insert(QStringLiteral("F1Background"), background);
    const char* captions[6] = {"New Game", "Options", "High Scores", "Help", "About", "Exit"};
    for (int i = 0; i < 6; ++i) {
        const QImage under = background.copy(QRect(Layout::CommandButton(i), QSize(kPlateWidth, kPlateHeight)));
        const QString caption = QString::fromLatin1(captions[i]);
        set.insert(QStringLiteral("F1Button%1A").arg(i + 1), ButtonPlate(under, caption, Qt::white));
        set.insert(QStringLiteral("F1Button%1B").arg(i + 1), ButtonPlate(under, caption, Palette::YellowLetter));
    }
    const QSize disc(23, 22);
    set.insert(QStringLiteral("F1MinimizeA"), WindowDisc(background.copy(QRect(Layout::kMinimizeA, disc)), DiscSymbol::Minus, false));
    set.insert(QStringLiteral("F1MinimizeB"), WindowDisc(background.copy(QRect(Layout::kMinimizeB, disc)), DiscSymbol::Minus, true));
    set.insert(QStringLiteral("F1CloseA"), WindowDisc(background.copy(QRect(Layout::kCloseA, disc)), DiscSymbol::Cross, false));
    set.insert(QStringLiteral("F1CloseB"), WindowDisc(background.copy(QRect(Layout::kCloseB, disc)), DiscSymbol::Cross, true));
}

void AddButtonPair(PictureSet& set, const QString& name, const QImage& under, const QString& caption,
                   const QColor& highlight) {
    set.insert(name + QStringLiteral("A"), ButtonPlate(under, caption, Qt::white));
    set.insert(name + QStringLiteral("B"), ButtonPlate(under, caption, highlight));
}

void AddDialogs(PictureSet& set) {
    const QImage face = DialogSurface(kPlateWidth, kPlateHeight);
    set.insert(QStringLiteral("F2Top"), TitlePlate(face, QStringLiteral("Options")));
    set.insert(QStringLiteral("F3bTop"), TitlePlate(face, QStringLiteral("High Scores")));
    set.insert(QStringLiteral("F5aTop"), TitlePlate(face, QStringLiteral("Confirmation")));

    AddButtonPair(set, QStringLiteral("F2Button1"), face, QStringLiteral("Reset game counter"), Palette::OrangeLetter);
    AddButtonPair(set, QStringLiteral("F2Button2"), face, QStringLiteral("OK"), Palette::OrangeLetter);
    AddButtonPair(set, QStringLiteral("F2Button3"), face, QStringLiteral("Cancel"), Palette::OrangeLetter);
    AddButtonPair(set, QStringLiteral("F3aButton1"), face, QStringLiteral("OK"), Palette::OrangeLetter);
    AddButtonPair(set, QStringLiteral("F3bButton1"), face, QStringLiteral("OK"), Palette::OrangeLetter);
    AddButtonPair(set, QStringLiteral("F5aButton1"), face, QStringLiteral("Yes"), Palette::YellowLetter);
    AddButtonPair(set, QStringLiteral("F5aButton2"), face, QStringLiteral("No"), Palette::YellowLetter);

    set.insert(QStringLiteral("F3aLogo"), LogoPicture());
    const QImage about = AboutBackground();
    set.insert(QStringLiteral("F4Background"), about);
    AddButtonPair(set, QStringLiteral("F4Button1"),
                  about.copy(QRect(Layout::kAboutOk, QSize(kPlateWidth, kPlateHeight))), QStringLiteral("OK"),
                  Palette::OrangeLetter);
}

} // namespace

PictureSet DrawAllBitmaps() {
    PictureSet set;
    AddSkins(set);
    AddMainWindow(set);
    AddDialogs(set);
    return set;
}
