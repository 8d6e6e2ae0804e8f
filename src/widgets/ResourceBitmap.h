#pragma once

#include <QPixmap>
#include <QString>

// A built-in bitmap by its resource name ("F1Field1", "F1Button1A", ...).
// Returns a null pixmap when there is no such resource.
QPixmap LoadBitmap(const QString& name);

// The resource path behind a name, for callers that want to check it.
QString BitmapPath(const QString& name);
