#pragma once

#include "app/QuinarelleApp.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>

class QDialog;
class PictureControl;

// The real windows on a settings file in a temporary folder (never the
// user's settings). The main window is created but not shown, so no game
// runs while the dialogs are tested.
class DialogFixture {
public:
    DialogFixture();
    ~DialogFixture();

    QuinarelleApp& App() { return *app_; }
    const Forms& Windows() const { return app_->Windows(); }
    quinarelle::GameSession& Session() { return app_->Session(); }

    QString SettingsPath() const { return dir_.filePath(QStringLiteral("settings.ini")); }
    // Every stored value as text.
    QMap<QString, QString> Stored() const;
    // The values that differ between two snapshots (added, changed, removed).
    static QStringList Changed(const QMap<QString, QString>& before, const QMap<QString, QString>& after);

    QStringList StoreErrors() const { return *errors_; }

private:
    QTemporaryDir dir_;
    std::shared_ptr<QStringList> errors_ = std::make_shared<QStringList>();
    std::unique_ptr<QuinarelleApp> app_;
};

// Shows the dialog modally and runs the action inside its loop. Any modal
// still open after timeoutMs is closed, so a broken test fails instead of
// hanging.
void RunModal(QDialog* dialog, std::function<void(QWidget* modal)> action, int timeoutMs = 5000);

// Whether the picture shows the built-in bitmap of that name.
bool Shows(const PictureControl* picture, const QString& bitmap);
