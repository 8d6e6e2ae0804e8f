#pragma once

#include "IniLines.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QVariant>

#include <optional>

// The settings file, read and written by the game itself in the layout
// QSettings gives an INI file, so that the files of either stay readable by
// the other. A file is trusted only when every line is one that a save
// would keep as it is; and the game writes the whole file at once, through
// a temporary file renamed over it, so the file always holds one complete
// save.
namespace SettingsFile {

// The longest name the High Scores dialog takes, in UTF-16 units (the
// default of Qt's line edits).
inline constexpr int kLongestName = 32767;

// The largest file accepted. The game writes at most five names of
// kLongestName units, each unit taking at most four bytes in the file (a
// control character as "\x1f", a hex digit after an escape as "\x41",
// half of a character beyond the BMP as two of its four UTF-8 bytes), plus
// quotes, a doubled '@' and "PlayerN=": about 640 KiB. Its other values take
// a few hundred bytes; the 8 KiB on top leave room for values the game does
// not use. A larger file is not one of its settings files.
inline constexpr qint64 kMaxFileSize = 5 * (4 * qint64(kLongestName) + 16) + 8 * 1024;

// The most lines accepted. The game writes 19; the rest leave room for
// values it does not use. Bounding the lines as well as the bytes keeps
// the check of any accepted file to milliseconds: a file of the largest
// size made of short lines would hold some 60,000 of them.
inline constexpr qsizetype kMaxLines = 256;

// A file's settings: for each name, the text after '=' as in the file
// (which a save writes back byte for byte) and the value it reads as.
struct Contents {
    QMap<QString, QByteArray> texts;
    QMap<QString, QVariant> values;
};

struct Read {
    Contents contents;
    std::optional<IniLines::Fault> fault; // the file is not to be trusted
};

// The file at path, which need not exist yet (no settings then). A path
// that is not a regular file (a folder, a pipe, a device, a dangling link)
// or a file over kMaxFileSize is refused without being read; a file of
// more than kMaxLines lines, before any line is parsed.
Read ReadIni(const QString& path);

// The file QSettings writes for these settings: "[General]", then one
// name=text line each, ordered by name.
QByteArray Compose(const QMap<QString, QByteArray>& texts);

// Replaces the file at path with bytes in one rename, creating its folder
// when missing. On failure the file is as it was and no temporary file is
// left; returns why, as a phrase for messages.
std::optional<QString> WriteIni(const QString& path, const QByteArray& bytes);

// Where QSettings keeps the user's native settings of this application
// when they are an INI file (Linux and other Unix desktops), found without
// reading them; empty where the native store is not a file.
QString NativeIniPath(const QString& organization, const QString& application);

} // namespace SettingsFile
