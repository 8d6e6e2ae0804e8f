#include "Lettering.h"

#include "pictures/GameFont.h"

#include <QFontDatabase>
#include <QFontMetricsF>

QString LoadLetteringFonts(const QString& folder) {
    // The system's fonts are read first: where one has the game's family and
    // a face's style (another version of Liberation Sans), the face
    // registered last is the one Qt uses.
    QFontDatabase::families();
    QStringList faces;
    for (const char* face : GameFont::kFaces)
        faces << QLatin1String(face);
    faces << QStringLiteral("LiberationSans-BoldItalic.ttf");
    for (const QString& face : faces) {
        const QString path = folder + QLatin1Char('/') + face;
        const int id = QFontDatabase::addApplicationFont(path);
        if (id < 0)
            return QStringLiteral("cannot load the font %1").arg(path);
        if (!QFontDatabase::applicationFontFamilies(id).contains(QLatin1String(GameFont::kFamily)))
            return QStringLiteral("%1 is not a face of %2").arg(path, QLatin1String(GameFont::kFamily));
    }
    return {};
}

QFont ArtFont(int pixelSize, bool bold, bool italic) {
    QFont font(QString::fromLatin1(GameFont::kFamily));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    // Full hinting would snap glyphs differently from one FreeType build to
    // the next; no hinting keeps the pictures the same everywhere.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

void DrawShadowedText(QPainter& painter, const QRectF& box, int flags, const QString& text,
                      const QColor& colour, const QColor& shadow) {
    painter.save();
    if (shadow.alpha() > 0) {
        painter.setPen(shadow);
        painter.drawText(box.translated(1, 1), flags, text);
    }
    painter.setPen(colour);
    painter.drawText(box, flags, text);
    painter.restore();
}

void DrawFittedText(QPainter& painter, const QRectF& box, int flags, const QString& text, const QColor& colour,
                    const QColor& shadow, qreal room, const LetteringOptions& options) {
    const qreal width = QFontMetricsF(painter.font()).horizontalAdvance(text);
    painter.save();
    if (options.narrow && width > room) {
        const qreal anchor = flags & Qt::AlignHCenter ? box.center().x() : box.left();
        painter.translate(anchor, 0);
        painter.scale(room / width, 1);
        painter.translate(-anchor, 0);
    }
    // Never cut at the box: a word past its room shows (and the tests see it).
    DrawShadowedText(painter, box, flags | Qt::TextDontClip, text, colour, shadow);
    painter.restore();
}
