#pragma once

#include <QString>
#include <QStringList>

// What the store's messages share. Every text of theirs is a whole sentence
// or clause for the translator (context "SettingsStore"), its names, paths
// and numbers put in through placeholders; what the store holds (names,
// values) is quoted as it is, never translated.
namespace StoreMessages {

// A setting's name as the messages show it: "NField".
QString Quoted(const QString& name);

// Quoted names as one list: "A", "B" and "C".
QString NameList(const QStringList& names);

// The load's message for one value it cannot take: its name, where it is
// stored, what it should be and a description of what it holds.
QString WrongType(const QString& name, const QString& where, const QString& expected, const QString& held);

} // namespace StoreMessages
