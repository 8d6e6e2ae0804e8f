#pragma once

#include <QByteArray>
#include <QVariant>

#include <optional>

// The text form of a value in the settings file, the one QSettings uses in
// an INI file.
//
// IniValueText is the exact text QSettings writes for a value of the kinds
// the settings file may hold: a string (which is also how integers read
// back), an integer as the writers set it, or a list of strings (a
// hand-written "a, b"). Other kinds (byte arrays, @Variant data,
// rectangles, ...) give nothing: the game never writes them.
std::optional<QByteArray> IniValueText(const QVariant& value);

// The value QSettings reads from the text after '=' on a line: a string, or
// a list of strings when the text has commas outside quotes. Typed forms
// other than @String(...) give nothing. A text that IniValueText would not
// write back as it is may read as anything: only
// IniValueText(*ReadIniValue(text)) == text makes a value trustworthy.
std::optional<QVariant> ReadIniValue(const QByteArray& text);
