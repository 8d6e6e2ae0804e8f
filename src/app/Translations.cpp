#include "Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QTranslator>

namespace {

const QString kFolder = QStringLiteral(":/i18n/");
const QString kPrefix = QStringLiteral("quinarelle_");

QString FileFor(const QString& language) {
    return kFolder + kPrefix + language + QStringLiteral(".qm");
}

bool Carried(const QString& language) {
    return QFileInfo::exists(FileFor(language));
}

// Qt's own widgets ask their context for the standard words; the game's
// translations answer them in the desktop's words (Qt's own translations
// are the reference), so the message boxes and the name field's menu speak
// the same language as the rest without Qt's translation files.
[[maybe_unused]] const char* const kQtWords[] = {
    QT_TRANSLATE_NOOP("QPlatformTheme", "OK"),
    QT_TRANSLATE_NOOP("QLineEdit", "&Undo"),
    QT_TRANSLATE_NOOP("QLineEdit", "&Redo"),
    QT_TRANSLATE_NOOP("QLineEdit", "Cu&t"),
    QT_TRANSLATE_NOOP("QLineEdit", "&Copy"),
    QT_TRANSLATE_NOOP("QLineEdit", "&Paste"),
    QT_TRANSLATE_NOOP("QLineEdit", "Delete"),
    QT_TRANSLATE_NOOP("QLineEdit", "Select All"),
};

} // namespace

QString TranslationFor(const QStringList& uiLanguages) {
    for (QString name : uiLanguages) {
        name.replace(QLatin1Char('-'), QLatin1Char('_'));
        const QString language = name.section(QLatin1Char('_'), 0, 0).toLower();
        if (language == QLatin1String("en") || language == QLatin1String("c"))
            return {};
        // "pt_BR" as it is; "de_AT" or "de_DE" as "de"; any Portuguese
        // reads Brazil's before it reads English.
        const QString territory = name.section(QLatin1Char('_'), 1, 1).toUpper();
        for (const QString& candidate : {language + QLatin1Char('_') + territory, language,
                                         language == QLatin1String("pt") ? QStringLiteral("pt_BR") : QString()})
            if (!candidate.isEmpty() && Carried(candidate))
                return candidate;
    }
    return {};
}

QString InstallTranslations(QCoreApplication& app) {
    return InstallTranslations(app, QLocale::system().uiLanguages());
}

QString InstallTranslations(QCoreApplication& app, const QStringList& uiLanguages) {
    const QString language = TranslationFor(uiLanguages);
    if (language.isEmpty())
        return {};
    auto* translator = new QTranslator(&app);
    if (!translator->load(FileFor(language))) {
        delete translator;
        return {};
    }
    QCoreApplication::installTranslator(translator);
    return language;
}

QStringList CarriedLanguages() {
    QStringList languages;
    for (const QString& file : QDir(kFolder).entryList({kPrefix + QStringLiteral("*.qm")}, QDir::Files, QDir::Name))
        languages << file.mid(kPrefix.size()).chopped(3);
    return languages;
}
