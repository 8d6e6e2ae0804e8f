#include "GameFonts.h"

#include "pictures/GameFont.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QResource>

namespace {

bool RegisterFace(const QString& path) {
    const QResource resource(path);
    if (!resource.isValid())
        return false;
    // Stored uncompressed, the face is read in place from the program's
    // read-only data, which lasts as long as the process; nothing is copied.
    const QByteArray data = resource.compressionAlgorithm() == QResource::NoCompression
                                ? QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                                          qsizetype(resource.size()))
                                : resource.uncompressedData();
    return QFontDatabase::addApplicationFontFromData(data) >= 0;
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
