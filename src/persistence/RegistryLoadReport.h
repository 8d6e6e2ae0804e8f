#pragma once

#include <QMap>
#include <QString>
#include <QVariant>

// The box of a registry load that finds values it cannot take: every such
// value of the game is named in it, at once, with what it should hold (its
// range in words and its registry type) and what it holds, so that one
// correction and one restart put them all right.
namespace RegistryLoadReport {

// Empty when every value the game reads from `stored` (typed as the
// registry store reads them) has a type it takes. `key` is the key's path
// as shown.
QString BadValuesMessage(const QMap<QString, QVariant>& stored, const QString& key);

// A stored value as the message quotes it: its kind, and its contents with
// line breaks and other control characters written out ("\n"), long texts
// cut short.
QString Describe(const QVariant& stored);

} // namespace RegistryLoadReport
