#include "PicturePrefetch.h"

#include "PictureControl.h"
#include "pictures/PicturePieces.h"
#include "pictures/PictureStore.h"

#include <QWidget>

#include <algorithm>
#include <utility>
#include <vector>

QStringList ShownPictures(const QWidget* window) {
    std::vector<std::pair<qint64, QString>> pictures;
    for (const PictureControl* control : window->findChildren<PictureControl*>()) {
        if (control->pictureName().isEmpty() || !control->isVisibleTo(window))
            continue;
        const std::vector<PicturePiece> pieces = DistinctPiecesOf(control->pictureName());
        for (const PicturePiece& piece : pieces)
            pictures.emplace_back(qint64(piece.place.width()) * piece.place.height(), piece.name);
        if (pieces.empty()) {
            const QSize size = control->pictureSize();
            pictures.emplace_back(qint64(size.width()) * size.height(), control->pictureName());
        }
    }
    std::stable_sort(pictures.begin(), pictures.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    QStringList names;
    for (const auto& [area, name] : pictures)
        if (!names.contains(name))
            names << name;
    return names;
}

void PrefetchShownPictures(QWidget* window) {
    PrefetchPictures(ShownPictures(window), window->devicePixelRatioF());
}
