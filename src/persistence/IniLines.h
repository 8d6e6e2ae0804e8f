#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

// The lines of a settings file, checked against the layout that QSettings
// writes for this game: an optional "[General]" line followed by
// name=value lines, each name once, in UTF-8 without a byte-order mark.
// Line order, empty lines, a missing last line end and CR LF line ends are
// accepted: saving the file changes them but loses nothing.
namespace IniLines {

struct Setting {
    int line = 0;     // 1-based
    QString name;
    QByteArray value; // the text after '=', exactly as in the file
};

// Why a file cannot be trusted or saved back without losing something.
struct Fault {
    int line = 0;   // 0 when the fault is not in one line
    QString name;   // the setting concerned, when there is one
    QString reason; // a phrase for messages, without a final stop
};

struct Parsed {
    std::vector<Setting> settings;
    std::optional<Fault> fault;
};

Parsed Split(const QByteArray& bytes);

// The start of a line or value, quoted, for messages.
QString Excerpt(const QByteArray& text);

// Text from a file or the registry as a message may show it: control
// characters (a NUL, a tab, ...) written as escapes such as \0 and \x1f,
// which a message box would otherwise draw as empty boxes or not at all.
QString Visible(const QString& text);

} // namespace IniLines
