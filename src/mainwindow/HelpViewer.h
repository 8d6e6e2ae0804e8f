#pragma once

#include <QString>
#include <QUrl>

#include <functional>

class QObject;

// The address to hand to the desktop for the help document. The document
// keeps its historic name "Quinarelle.hlp" but is an HTML page; desktops
// that go by the file name take ".hlp" for the old Windows help format and
// open nothing, so a copy named ".html" in the user's cache folder is shown
// instead. When the copy cannot be made, the document itself is opened.
QUrl HelpViewUrl(const QString& helpPath);

// Hands the document to the desktop's program for it. When the desktop has
// none (no opener, or the opener reports that nothing opened it), `failed`
// runs with the file that was handed over: at once, or later, when the
// opener ends, with the game going on meanwhile. A program that opens the
// document and stays is not waited for.
void OpenHelpDocument(const QString& helpPath, QObject* owner,
                      std::function<void(const QString& handedFile)> failed);
