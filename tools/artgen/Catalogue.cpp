#include "Catalogue.h"

#include "Backgrounds.h"
#include "pictures/Canvas.h"
#include "Emblem.h"
#include "pictures/WindowLayout.h"
#include "pictures/Palette.h"
#include "pictures/Plates.h"
#include "StatusGlyphs.h"
#include "Previews.h"
#include "Stones.h"
#include "Tiles.h"
#include "pictures/PicturePieces.h"
#include "pictures/PictureWords.h"

namespace {

QString Look(bool b) { return b ? QStringLiteral("B") : QStringLiteral("A"); }

void AddSkins(PictureSet& set, int scale) {
    for (int n = 1; n <= 3; ++n) {
        set.insert(QStringLiteral("F1Field%1").arg(n), BoardPicture(n, scale));
        for (bool b : {false, true}) {
            set.insert(QStringLiteral("F2Field%1%2").arg(n).arg(Look(b)), FieldPreview(n, b, scale));
            for (int m = 1; m <= 3; ++m) {
                set.insert(QStringLiteral("F1Field%1Fig%2%3").arg(n).arg(m).arg(Look(b)), StonePicture(n, m, !b, scale));
                set.insert(QStringLiteral("F2Field%1Fig%2%3").arg(n).arg(m).arg(Look(b)), PairPreview(n, m, b, scale));
            }
        }
    }
    for (bool b : {false, true}) {
        set.insert(QStringLiteral("F2Player1%1").arg(Look(b)), PlayerPreview(1, b, scale));
        set.insert(QStringLiteral("F2Player2%1").arg(Look(b)), PlayerPreview(2, b, scale));
    }
}

void AddMainWindow(PictureSet& set, int scale) {
    const QImage background = MainBackground(scale);
    set.insert(QStringLiteral("F1Background"), background);
    set.insert(QStringLiteral("F1Digits"), StatusGlyphStrip(scale));
    for (int i = 0; i < 6; ++i) {
        const QImage under = CopyArea(background, QRect(Layout::CommandButton(i), QSize(kPlateWidth, kPlateHeight)));
        const QString caption = EnglishWord(QStringLiteral("F1Button%1A").arg(i + 1));
        set.insert(QStringLiteral("F1Button%1A").arg(i + 1), ButtonPlate(under, caption, Qt::white));
        set.insert(QStringLiteral("F1Button%1B").arg(i + 1), ButtonPlate(under, caption, Palette::YellowLetter));
    }
    const QSize disc(23, 22);
    set.insert(QStringLiteral("F1MinimizeA"), WindowDisc(CopyArea(background, QRect(Layout::kMinimizeA, disc)), DiscSymbol::Minus, false));
    set.insert(QStringLiteral("F1MinimizeB"), WindowDisc(CopyArea(background, QRect(Layout::kMinimizeB, disc)), DiscSymbol::Minus, true));
    set.insert(QStringLiteral("F1CloseA"), WindowDisc(CopyArea(background, QRect(Layout::kCloseA, disc)), DiscSymbol::Cross, false));
    set.insert(QStringLiteral("F1CloseB"), WindowDisc(CopyArea(background, QRect(Layout::kCloseB, disc)), DiscSymbol::Cross, true));
}

void AddButtonPair(PictureSet& set, const QString& name, const QImage& under, const QColor& highlight) {
    const QString caption = EnglishWord(name + QStringLiteral("A"));
    set.insert(name + QStringLiteral("A"), ButtonPlate(under, caption, Qt::white));
    set.insert(name + QStringLiteral("B"), ButtonPlate(under, caption, highlight));
}

void AddDialogs(PictureSet& set, int scale) {
    const QImage face = DialogSurface(kPlateWidth, kPlateHeight, scale);
    set.insert(QStringLiteral("F2Top"), TitlePlate(face, EnglishWord(QStringLiteral("F2Top"))));
    set.insert(QStringLiteral("F3bTop"), TitlePlate(face, EnglishWord(QStringLiteral("F3bTop"))));
    set.insert(QStringLiteral("F5aTop"), TitlePlate(face, EnglishWord(QStringLiteral("F5aTop"))));

    AddButtonPair(set, QStringLiteral("F2Button1"), face, Palette::OrangeLetter);
    AddButtonPair(set, QStringLiteral("F2Button2"), face, Palette::OrangeLetter);
    AddButtonPair(set, QStringLiteral("F2Button3"), face, Palette::OrangeLetter);
    AddButtonPair(set, QStringLiteral("F3aButton1"), face, Palette::OrangeLetter);
    AddButtonPair(set, QStringLiteral("F3bButton1"), face, Palette::OrangeLetter);
    AddButtonPair(set, QStringLiteral("F5aButton1"), face, Palette::YellowLetter);
    AddButtonPair(set, QStringLiteral("F5aButton2"), face, Palette::YellowLetter);

    set.insert(QStringLiteral("F3aLogo"), LogoPicture(scale));
    const QImage about = AboutBackground(scale);
    set.insert(QStringLiteral("F4Background"), about);
    AddButtonPair(set, QStringLiteral("F4Button1"),
                  CopyArea(about, QRect(Layout::kAboutOk, QSize(kPlateWidth, kPlateHeight))),
                  Palette::OrangeLetter);
}


// The pieces of the pictures the game stores in pieces, cut from the
// wholes (which stay in the set, for the tests and the mock-ups).
PictureSet WithPieces(const PictureSet& wholes) {
    PictureSet set = wholes;
    for (auto it = wholes.cbegin(); it != wholes.cend(); ++it)
        for (const PicturePiece& piece : DistinctPiecesOf(it.key()))
            set.insert(piece.name, CopyArea(it.value(), piece.place));
    return set;
}

} // namespace

PictureSet DrawAllBitmaps(int scale) {
    PictureSet set;
    AddSkins(set, scale);
    AddMainWindow(set, scale);
    AddDialogs(set, scale);
    return WithPieces(set);
}
