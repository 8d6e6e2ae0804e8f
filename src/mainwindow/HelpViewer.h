#pragma once

#include <QString>
#include <QUrl>

// The address to hand to the desktop for the help document. The document
// keeps its historic name "Quinarelle.hlp" but is an HTML page; desktops
// that go by the file name take ".hlp" for the old Windows help format and
// open nothing, so a copy named ".html" in the user's cache folder is shown
// instead. When the copy cannot be made, the document itself is opened.
QUrl HelpViewUrl(const QString& helpPath);
