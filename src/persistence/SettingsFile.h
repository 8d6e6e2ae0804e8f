#pragma once

#include "IniLines.h"

#include <QByteArray>
#include <QDateTime>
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

// The lines of a file as ReadIni counts them: a last line without its end
// counts too.
qsizetype LineCount(const QByteArray& bytes);

// Why ReadIni would refuse a file of these bytes for its size or its lines,
// as a phrase for messages that is the same for every such save; nothing
// when they fit.
std::optional<QString> OverCaps(const QByteArray& bytes);

// Replaces the file at path with bytes in one rename, creating its folder
// when missing. On failure the file is as it was and no temporary file is
// left; returns why, as a phrase for messages.
std::optional<QString> WriteIni(const QString& path, const QByteArray& bytes);

// Removes the temporary files that a save of an earlier run left beside
// the file at path when it was killed between creating one and renaming it
// (<file>.XXXXXX, six letters or digits): regular files of this user, last
// written before `before`. A save under way in another copy is newer.
void RemoveLeftoverTemporaries(const QString& path, const QDateTime& before);

// Where QSettings keeps the user's native settings of this application
// when they are an INI file (Linux and other Unix desktops):
// <user config folder>/<organization>/<application>.conf, the folder from
// the standard paths, so that no other settings file is opened on the way;
// empty where the native store is not a file.
QString NativeIniPath(const QString& organization, const QString& application);

} // namespace SettingsFile
