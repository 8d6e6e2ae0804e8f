#include "GameFonts.h"

#include "pictures/GameFont.h"

#include "pictures/PictureStore.h"

#include <QByteArray>
#include <QFontDatabase>

namespace {

bool RegisterFace(const QString& path) {
    // The faces are stored compressed: inflated once, here.
    const QByteArray data = ResourceBytes(path);
    return !data.isEmpty() && QFontDatabase::addApplicationFontFromData(data) >= 0;
}

} // namespace

bool LoadGameFonts() {
    static const bool loaded = [] {
        // The system's fonts are read first (Qt reads them all before it
        // matches the first font anyway): where a system font has the same
        // family and style, say another version of Liberation Sans, the
        // face registered last is the one Qt uses.
        QFontDatabase::families();
        bool all = true;
        for (const char* face : GameFont::kFaces)
            all = RegisterFace(QLatin1String(GameFont::kResourceFolder) + QLatin1String(face)) && all;
        return all;
    }();
    return loaded;
}
