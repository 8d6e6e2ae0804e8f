#include "StoreMessages.h"

#include <QCoreApplication>

namespace StoreMessages {

QString Quoted(const QString& name) {
    return QLatin1Char('"') + name + QLatin1Char('"');
}

QString NameList(const QStringList& names) {
    if (names.size() < 2)
        return names.join(QString());
    //: Joins the last two of a list of setting names: %1 is one name or
    //: several separated by commas, %2 the last name.
    return QCoreApplication::translate("SettingsStore", "%1 and %2")
        .arg(names.mid(0, names.size() - 1).join(QStringLiteral(", ")), names.last());
}

QString WrongType(const QString& name, const QString& where, const QString& expected, const QString& held) {
    //: %1 the setting's name in quotes, %2 the settings file or registry
    //: key, %3 what the setting should be (for example "a whole number from
    //: 1 to 3"), %4 what it holds (for example "the text "abc"").
    return QCoreApplication::translate("SettingsStore",
                                       "The setting %1 in %2 has the wrong type: it should be %3 but holds %4.")
        .arg(Quoted(name), where, expected, held);
}

} // namespace StoreMessages
