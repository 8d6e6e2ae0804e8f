/*
 * Runs the application on its own settings file and gives tests the means to observe it. Snapshots
 * from Stored, taken before and after an action, go to Changed to find the keys it touched.
 * RunModal arms WhenModalOpens before exec(), which returns only once the dialog has closed.
 */
#include "DialogFixture.h"

#include "DialogDriver.h"
#include "persistence/SettingsStore.h"
#include "widgets/PictureControl.h"
#include "pictures/PictureStore.h"

#include <QApplication>
#include <QDialog>
#include <QSettings>
#include <QTest>
#include <QTimer>

DialogFixture::DialogFixture() {
    auto store = std::make_unique<SettingsStore>(SettingsPath());
    // The reporter shares ownership of the list, so it stays valid for as long as the store keeps
    // the reporter.
    store->SetErrorReporter([errors = errors_](const QString& message) { errors->append(message); });
    app_ = std::make_unique<QuinarelleApp>(std::move(store));
    // The main window is never shown here, so no first frame brings them.
    app_->CreateDialogs();
}

// Members are destroyed in reverse order, so the application goes before the temporary folder it
// writes to.
DialogFixture::~DialogFixture() = default;

QMap<QString, QString> DialogFixture::Stored() const {
    QSettings settings(SettingsPath(), QSettings::IniFormat);
    QMap<QString, QString> values;
    for (const QString& key : settings.allKeys())
        values.insert(key, settings.value(key).toString());
    return values;
}

QStringList DialogFixture::Changed(const QMap<QString, QString>& before, const QMap<QString, QString>& after) {
    QStringList changed;
    for (auto it = after.cbegin(); it != after.cend(); ++it)
        if (!before.contains(it.key()) || before.value(it.key()) != it.value())
            changed << it.key();
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        if (!after.contains(it.key()))
            changed << it.key();
    changed.sort();
    return changed;
}

void RunModal(QDialog* dialog, std::function<void(QWidget* modal)> action, int timeoutMs) {
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] {
        QTest::qFail("a modal dialog was left open", __FILE__, __LINE__);
        while (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    // The guard is local, so it cannot fire once exec() has returned.
    guard.start(timeoutMs);
    WhenModalOpens(std::move(action), timeoutMs);
    dialog->exec();
}

bool Shows(const PictureControl* picture, const QString& bitmap) {
    const QImage expected = LoadPicture(bitmap).toImage();
    // An unknown name loads as a null image, which would equal that of an empty control; the null
    // check makes it false.
    return !expected.isNull() && picture->picture().toImage() == expected;
}
