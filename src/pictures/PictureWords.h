#pragma once

#include <QColor>
#include <QPointF>
#include <QRegion>
#include <QString>
#include <QStringList>

#include <vector>

// The words drawn on the stored pictures, by picture: the command and
// dialog buttons, the dialogs' title plates, the badges over the status
// labels and the side panel's foot line. The English words are what the
// pictures are stored with; they are translated in the context "Pictures".

inline constexpr char kPictureWordsContext[] = "Pictures";

enum class WordPlace { Button, Title, Badge, FootLine };

struct PictureWord {
    WordPlace place;
    const char* english;
    QColor colour; // the lettering of a button
    QPointF at;    // the plate's top-left or the badge's centre, in the drawn picture
};

// A stored picture's words. The generator drew the picture whole and cut
// pieces of it to store: `place` is where the stored picture lies in the
// drawn one, whose layout pixels the words' places are in. (Lettering anew
// draws in the drawn picture's pixels too: the same drawing at other
// device pixels may round an edge's shade otherwise.)
struct LetteredPicture {
    QPoint place;
    std::vector<PictureWord> words;
};

// The words of a stored picture (a picture stored in pieces has its words
// in its pieces, and also in its whole), no words for a picture without.
const LetteredPicture& LetteringOf(const QString& name);

// Every stored picture with words.
QStringList LetteredPictures();

// The English word the generator draws as the picture's `index`th word
// (the background's badges are 0 to 2, its foot line 3); the one table of
// the words, so the generator and the game cannot drift apart.
QString EnglishWord(const QString& name, int index = 0);

// The area of the drawn picture that holds the word and what its erasing
// redraws, in its layout pixels.
QRegion WordArea(const PictureWord& word);

// The areas of all the stored picture's words, in its layout pixels.
QRegion WordsArea(const LetteredPicture& picture);
