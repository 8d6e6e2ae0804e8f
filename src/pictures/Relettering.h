#pragma once

#include "pictures/Lettering.h"
#include "pictures/PictureWords.h"

#include <QImage>
#include <QStringList>

#include <vector>

// Letters a stored picture anew: each word's area is erased by redrawing
// the ground the word was drawn on, then the new word is drawn there, by
// the same code that drew the stored picture. `picture` is a stored variant
// of that scale (1, 2 or 3); `texts` holds one text per word.
QImage Reletter(const QImage& picture, int scale, const LetteredPicture& words, const QStringList& texts,
                const LetteringOptions& options = {});

// The picture with its words' areas erased and nothing drawn there.
QImage EraseWords(const QImage& picture, int scale, const LetteredPicture& words);

// The words of the player's language: decided once, after the translation
// is installed and before the first picture is decoded. When any word
// differs from the English, the pictures with such words are lettered anew
// as they are decoded (from then on, on any thread), and the game's faces
// start being registered on a thread of their own, for that (lettering
// waits for them). English costs nothing: the stored pictures are used as
// they are.
void UsePictureWordsOfLanguage();

// The stored variant as the player's language letters it: the picture
// itself when its words are the English ones.
QImage InPlayersLanguage(const QString& name, int scale, QImage picture);
