/*
 * Keeps one table from stored picture name to the words on it: their English text, kind of plate,
 * colour and place. MakeTable fills it on the first lookup through AddButton, AddTitle and
 * AddBackground, and LetteringOf, EnglishWord and LetteredPictures read it from then on. WordArea
 * turns a word into the region of its plate. AddBackground calls it while the table is still being
 * built, so WordArea must not look anything up in the table.
 */
#include "PictureWords.h"

#include "Palette.h"
#include "PanelLettering.h"
#include "PicturePieces.h"
#include "Plates.h"
#include "WindowLayout.h"

#include <QCoreApplication>
#include <QHash>

namespace {

// The order is that of F1Button1 to F1Button6. MakeTable also takes entries 1, 2 and 4 as dialog
// titles, so reordering changes both.
const char* const kCommands[6] = {
    QT_TRANSLATE_NOOP("Pictures", "New Game"), QT_TRANSLATE_NOOP("Pictures", "Options"),
    QT_TRANSLATE_NOOP("Pictures", "High Scores"), QT_TRANSLATE_NOOP("Pictures", "Help"),
    QT_TRANSLATE_NOOP("Pictures", "About"), QT_TRANSLATE_NOOP("Pictures", "Exit"),
};

// Entry i is centred by Layout::kStatusLabels[i], so the two arrays must keep the same order.
const char* const kBadges[3] = {
    //: Over the clock, in capitals on a small disc: one short word.
    QT_TRANSLATE_NOOP("Pictures", "TIME"),
    //: Over the player's count of moves, in capitals on a small disc.
    QT_TRANSLATE_NOOP("Pictures", "MOVE"),
    //: Over the score (won:lost), in capitals on a small disc.
    QT_TRANSLATE_NOOP("Pictures", "COUNT"),
};

//: The game's rule, one short line under the command buttons.
const char* const kFootLine = QT_TRANSLATE_NOOP("Pictures", "five in a row wins");

using Table = QHash<QString, LetteredPicture>;

void AddButton(Table& table, const QString& name, const char* english, const QColor& highlight) {
    table.insert(name + QLatin1Char('A'), {{}, {{WordPlace::Button, english, Qt::white, {}}}});
    table.insert(name + QLatin1Char('B'), {{}, {{WordPlace::Button, english, highlight, {}}}});
}

// The colour stays unset because DrawTitleWord takes none and letters in white.
void AddTitle(Table& table, const QString& name, const char* english) {
    table.insert(name, {{}, {{WordPlace::Title, english, {}, {}}}});
}

// The main window's background's words, at their places in the whole.
std::vector<PictureWord> BackgroundWords() {
    std::vector<PictureWord> words;
    for (int i = 0; i < 3; ++i)
        words.push_back({WordPlace::Badge, kBadges[i], {}, BadgeCentre(Layout::kStatusLabels[i])});
    // Must stay last: callers of EnglishWord count on index 3 for the foot line. Its place is the
    // origin because FootLineArea is already in the background's pixels.
    words.push_back({WordPlace::FootLine, kFootLine, {}, {}});
    return words;
}

// The whole and the piece of the background each word lies in.
void AddBackground(Table& table) {
    const QString whole = QStringLiteral("F1Background");
    table.insert(whole, {{}, BackgroundWords()});
    // A piece gets a word only when it holds the word's whole bounding rectangle; a word cut by a
    // piece's edge is not listed for that piece.
    for (const PicturePiece& piece : DistinctPiecesOf(whole))
        for (const PictureWord& word : BackgroundWords())
            if (piece.place.contains(WordArea(word).boundingRect())) {
                LetteredPicture& lettered = table[piece.name];
                // The words keep their places in the whole background; this offset is what
                // WordsArea subtracts to reach the piece's own pixels.
                lettered.place = piece.place.topLeft();
                lettered.words.push_back(word);
            }
}

Table MakeTable() {
    Table table;
    for (int i = 0; i < 6; ++i)
        AddButton(table, QStringLiteral("F1Button%1").arg(i + 1), kCommands[i], Palette::YellowLetter);
    const char* const ok = QT_TRANSLATE_NOOP("Pictures", "OK");
    AddButton(table, QStringLiteral("F2Button1"), QT_TRANSLATE_NOOP("Pictures", "Reset game counter"),
              Palette::OrangeLetter);
    AddButton(table, QStringLiteral("F2Button2"), ok, Palette::OrangeLetter);
    AddButton(table, QStringLiteral("F2Button3"), QT_TRANSLATE_NOOP("Pictures", "Cancel"), Palette::OrangeLetter);
    AddButton(table, QStringLiteral("F3aButton1"), ok, Palette::OrangeLetter);
    AddButton(table, QStringLiteral("F3bButton1"), ok, Palette::OrangeLetter);
    AddButton(table, QStringLiteral("F4Button1"), ok, Palette::OrangeLetter);
    AddButton(table, QStringLiteral("F5aButton1"), QT_TRANSLATE_NOOP("Pictures", "Yes"), Palette::YellowLetter);
    AddButton(table, QStringLiteral("F5aButton2"), QT_TRANSLATE_NOOP("Pictures", "No"), Palette::YellowLetter);
    // Titles share the command's text, so "Options" on the button and on the dialog have one
    // translation.
    AddTitle(table, QStringLiteral("F2Top"), kCommands[1]);
    AddTitle(table, QStringLiteral("F3bTop"), kCommands[2]);
    AddTitle(table, QStringLiteral("F5aTop"), QT_TRANSLATE_NOOP("Pictures", "Confirmation"));
    AddTitle(table, QStringLiteral("F4Background"), kCommands[4]);
    AddBackground(table);
    return table;
}

const Table& TheTable() {
    static const Table table = MakeTable();
    return table;
}

} // namespace

// An unknown name yields the shared empty entry, so the returned reference stays valid either way.
const LetteredPicture& LetteringOf(const QString& name) {
    static const LetteredPicture none;
    const auto found = TheTable().constFind(name);
    return found == TheTable().constEnd() ? none : found.value();
}

QStringList LetteredPictures() {
    QStringList names = TheTable().keys();
    // QHash gives its keys in no fixed order; sorting makes the list repeatable.
    names.sort();
    return names;
}

QString EnglishWord(const QString& name, int index) {
    const std::vector<PictureWord>& words = LetteringOf(name).words;
    Q_ASSERT(index >= 0 && size_t(index) < words.size());
    return QString::fromLatin1(words[size_t(index)].english);
}

QRegion WordArea(const PictureWord& word) {
    switch (word.place) {
    case WordPlace::Button:
        return ButtonWordArea().translated(word.at.toPoint());
    case WordPlace::Title:
        return TitleWordArea().translated(word.at.toPoint());
    case WordPlace::Badge:
        return BadgeWordArea(word.at);
    case WordPlace::FootLine:
        return FootLineArea().translated(word.at.toPoint());
    }
    // Reached only by a value outside the enum.
    return {};
}

QRegion WordsArea(const LetteredPicture& picture) {
    QRegion area;
    for (const PictureWord& word : picture.words)
        area += WordArea(word);
    // For a piece lying at (10, 300), a word area starting at (30, 310) comes out at (20, 10).
    return area.translated(-picture.place);
}
