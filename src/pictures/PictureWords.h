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
    QPointF at;    // the plate's top-left or the badge's centre, in the stored picture
};

// The words of a stored picture (a picture stored in pieces has its words
// in its pieces, and also in its whole), empty for a picture without words.
const std::vector<PictureWord>& WordsOf(const QString& name);

// Every stored picture with words.
QStringList LetteredPictures();

// The area of the picture that holds the word and what its erasing
// redraws, in the picture's layout pixels.
QRegion WordArea(const PictureWord& word);
