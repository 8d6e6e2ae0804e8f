#include "Relettering.h"

#include "GameFonts.h"
#include "PanelLettering.h"
#include "Plates.h"

#include <QCoreApplication>
#include <QHash>
#include <QPainter>

#include <future>

namespace {

// The words of a picture that differ from the English, and their texts.
struct Translation {
    LetteredPicture words;
    QStringList texts;
};

// The pictures with such words; written once on the GUI thread before any
// decoding starts, then only read.
QHash<QString, Translation>& Translated() {
    static QHash<QString, Translation> translated;
    return translated;
}

// The game's faces, registered on a thread of their own while the windows
// are made (Qt's font database may be used from any thread): reading the
// system's fonts is most of what a translated start adds. Lettering waits
// for it.
std::shared_future<bool>& FacesLoaded() {
    static std::shared_future<bool> loaded;
    return loaded;
}

// A canvas in the drawn picture's pixels from its top-left to the stored
// picture's bottom-right, the stored picture at its place.
QImage Canvas(const QImage& picture, int scale, const QPoint& place) {
    if (place.isNull()) {
        QImage canvas = picture.convertToFormat(QImage::Format_RGB32);
        canvas.setDevicePixelRatio(scale);
        return canvas;
    }
    QImage canvas(picture.size() + QSize(place.x(), place.y()) * scale, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    QPainter p(&canvas);
    p.drawImage(place * scale, picture);
    p.end();
    canvas.setDevicePixelRatio(scale);
    return canvas;
}

// The stored picture's part of such a canvas.
QImage Stored(const QImage& canvas, int scale, const QPoint& place) {
    const QPoint from = place * scale;
    QImage picture = place.isNull() ? canvas : canvas.copy(QRect(from, canvas.size() - QSize(from.x(), from.y())));
    picture.setDevicePixelRatio(1);
    return picture;
}

void Erase(QPainter& p, const PictureWord& word) {
    p.save();
    if (word.place != WordPlace::Badge)
        p.translate(word.at);
    switch (word.place) {
    case WordPlace::Button:
        EraseButtonWord(p);
        break;
    case WordPlace::Title:
        EraseTitleWord(p);
        break;
    case WordPlace::Badge:
        EraseBadgeWord(p, word.at);
        break;
    case WordPlace::FootLine:
        EraseFootLine(p);
        break;
    }
    p.restore();
}

void Draw(QPainter& p, const PictureWord& word, const QString& text, const LetteringOptions& options) {
    p.save();
    if (word.place != WordPlace::Badge)
        p.translate(word.at);
    switch (word.place) {
    case WordPlace::Button:
        DrawButtonWord(p, text, word.colour, options);
        break;
    case WordPlace::Title:
        DrawTitleWord(p, text, options);
        break;
    case WordPlace::Badge:
        DrawBadgeWord(p, word.at, text, options);
        break;
    case WordPlace::FootLine:
        DrawFootLine(p, text, options);
        break;
    }
    p.restore();
}

QImage Erased(const QImage& picture, int scale, const LetteredPicture& words) {
    QImage canvas = Canvas(picture, scale, words.place);
    QPainter p(&canvas);
    p.setRenderHint(QPainter::Antialiasing);
    for (const PictureWord& word : words.words)
        Erase(p, word);
    return canvas;
}

} // namespace

QImage EraseWords(const QImage& picture, int scale, const LetteredPicture& words) {
    return Stored(Erased(picture, scale, words), scale, words.place);
}

QImage Reletter(const QImage& picture, int scale, const LetteredPicture& words, const QStringList& texts,
                const LetteringOptions& options) {
    QImage canvas = Erased(picture, scale, words);
    QPainter p(&canvas);
    p.setRenderHint(QPainter::Antialiasing);
    for (size_t i = 0; i < words.words.size() && i < size_t(texts.size()); ++i)
        Draw(p, words.words[i], texts[qsizetype(i)], options);
    p.end();
    return Stored(canvas, scale, words.place);
}

void UsePictureWordsOfLanguage() {
    Translated().clear();
    for (const QString& name : LetteredPictures()) {
        const LetteredPicture& lettered = LetteringOf(name);
        // A word that stays English stays as drawn (the foot line in its
        // italic face among them).
        Translation translation{{lettered.place, {}}, {}};
        for (const PictureWord& word : lettered.words) {
            const QString text = QCoreApplication::translate(kPictureWordsContext, word.english);
            if (text == QLatin1String(word.english))
                continue;
            translation.words.words.push_back(word);
            translation.texts << text;
        }
        if (!translation.texts.isEmpty())
            Translated().insert(name, translation);
    }
    if (!Translated().isEmpty())
        FacesLoaded() = std::async(std::launch::async, LoadGameFonts).share();
}

QImage InPlayersLanguage(const QString& name, int scale, QImage picture) {
    if (Translated().isEmpty() || picture.isNull())
        return picture;
    const auto found = Translated().constFind(name);
    if (found == Translated().constEnd())
        return picture;
    if (FacesLoaded().valid())
        FacesLoaded().wait();
    return Reletter(picture, scale, found->words, found->texts);
}
