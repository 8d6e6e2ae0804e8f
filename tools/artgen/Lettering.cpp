#include "Lettering.h"

#include <QFontDatabase>

namespace {

QString LetteringFamily() {
    static const QString family = [] {
        const QStringList families = QFontDatabase::families();
        for (const char* wanted : {"Arial", "Liberation Sans"})
            if (families.contains(QString::fromLatin1(wanted), Qt::CaseInsensitive))
                return QString::fromLatin1(wanted);
        return QStringLiteral("Sans Serif");
    }();
    return family;
}

} // namespace

QFont ArtFont(int pixelSize, bool bold, bool italic) {
    QFont font(LetteringFamily());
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
    painter.setPen(shadow);
    painter.drawText(box.translated(1, 1), flags, text);
    painter.setPen(colour);
    painter.drawText(box, flags, text);
    painter.restore();
}
