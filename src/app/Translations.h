#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

// The game's texts in the player's language. The languages the system
// names are tried in its order of preference; English, the texts in the
// code, ends the search, and so does the first language the game carries.
// Returns the language chosen ("de", "pt_BR"), empty for English.
QString TranslationFor(const QStringList& uiLanguages);

// Installs the game's translation for those languages, by default the
// system's (QLocale::system().uiLanguages(): LANGUAGE, LC_MESSAGES, LANG on
// Linux, the display language on Windows), and returns the language, as
// above.
QString InstallTranslations(QCoreApplication& app, const QStringList& uiLanguages);
QString InstallTranslations(QCoreApplication& app);

// The languages the game carries, as their translation files name them.
QStringList CarriedLanguages();
