#include "UiFixture.h"

#include "mainwindow/StoneSprite.h"
#include "persistence/SettingsStore.h"
#include "widgets/PictureControl.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

namespace {
constexpr int kGuardIntervalMs = 50;
constexpr int kGuardPatienceMs = 3000;

QString ModalText(QWidget* modal) {
    if (auto* box = qobject_cast<QMessageBox*>(modal))
        return box->text();
    if (auto* label = modal->findChild<QLabel*>(QStringLiteral("InfoLabel")))
        return label->text();
    return modal->objectName().isEmpty() ? QString::fromLatin1(modal->metaObject()->className())
                                         : modal->objectName();
}
} // namespace

void InitUiTests() {
    QStandardPaths::setTestModeEnabled(true);
    // The offscreen platform cannot shape windows; the shape itself is
    // checked on the widget's mask.
    static const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (!message.contains(QLatin1String("does not support setting window masks")))
                previous(type, context, message);
        });
    QApplication::setQuitOnLastWindowClosed(false);
}

UiFixture::UiFixture() {
    guard_.setInterval(kGuardIntervalMs);
    QObject::connect(&guard_, &QTimer::timeout, [this] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) {
            lastModal_ = nullptr;
            modalAgeMs_ = 0;
            return;
        }
        if (modal != lastModal_) {
            lastModal_ = modal;
            modalAgeMs_ = 0;
            return;
        }
        modalAgeMs_ += kGuardIntervalMs;
        if (modalAgeMs_ >= kGuardPatienceMs) {
            unanswered_ << ModalText(modal);
            modal->close();
            lastModal_ = nullptr;
            modalAgeMs_ = 0;
        }
    });
    guard_.start();
}

UiFixture::~UiFixture() {
    guard_.stop();
    app_.reset();
}

void UiFixture::Create() {
    auto store = std::make_unique<SettingsStore>(SettingsPath());
    store->SetErrorReporter([this](const QString& message) { storeErrors_ << message; });
    store->SetWriteObserver([this](const QString& name, const QVariant& value) {
        writeLog_ << name + QLatin1Char('=') + value.toString();
    });
    app_ = std::make_unique<QuinarelleApp>(std::move(store));
}

void UiFixture::Start(const std::function<void(quinarelle::GameSession&)>& before) {
    if (!app_)
        Create();
    if (before)
        before(app_->Session());
    Form()->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form()));
    QTRY_VERIFY(app_->DialogsCreated());
}

void UiFixture::PressCell(int X, int Y, Qt::MouseButton button) {
    const QPoint centre =
        Form()->CellPosition(X, Y) + QPoint(TForm1::kCellSize / 2, TForm1::kCellSize / 2);
    QTest::mouseClick(Form()->windowHandle(), button, {}, centre);
}

void UiFixture::PutStone(int X, int Y, quinarelle::CellState side) {
    Session().Board(X, Y) = side;
    Form()->LayStone(X, Y, side == quinarelle::csHuman ? Form()->CellA : Form()->CellB);
}

QPoint UiFixture::CellOf(const StoneSprite* sprite) const {
    const QPoint offset = sprite->pos() - Form()->Field->pos();
    return QPoint(offset.x() / TForm1::kCellSize, offset.y() / TForm1::kCellSize);
}

QString UiFixture::SettingsPath() const {
    return dir_.filePath(QStringLiteral("Quinarelle.ini"));
}

QMap<QString, QVariant> UiFixture::StoredValues() const {
    QSettings settings(SettingsPath(), QSettings::IniFormat);
    QMap<QString, QVariant> values;
    for (const QString& key : settings.allKeys())
        values.insert(key, settings.value(key));
    return values;
}

QVariant UiFixture::Stored(const QString& name) const {
    return QSettings(SettingsPath(), QSettings::IniFormat).value(name);
}

BlinkRecorder::BlinkRecorder(TForm1* form, std::function<void()> onFirstTick)
    : form_(form), onFirstTick_(std::move(onFirstTick)) {
    // A zero timer runs once at every pass of the event loop, so also at
    // each pass the blink lets run after a sprite.
    timer_.setInterval(0);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        QSet<QPoint> hidden;
        for (StoneSprite* sprite : form_->Sprites())
            if (sprite->isHidden()) {
                const QPoint offset = sprite->pos() - form_->Field->pos();
                hidden.insert(QPoint(offset.x() / TForm1::kCellSize, offset.y() / TForm1::kCellSize));
            }
        snapshots_.push_back(hidden);
        if (snapshots_.size() == 1 && onFirstTick_)
            onFirstTick_();
    });
    timer_.start();
}

QSet<QPoint> BlinkRecorder::HiddenCells() const {
    QSet<QPoint> all;
    for (const QSet<QPoint>& snapshot : snapshots_)
        all.unite(snapshot);
    return all;
}

int BlinkRecorder::HiddenSpells() const {
    int spells = 0;
    bool wasHidden = false;
    for (const QSet<QPoint>& snapshot : snapshots_) {
        const bool hidden = !snapshot.isEmpty();
        if (hidden && !wasHidden)
            ++spells;
        wasHidden = hidden;
    }
    return spells;
}

bool BlinkRecorder::AllHiddenTogether(const QSet<QPoint>& cells) const {
    for (const QSet<QPoint>& snapshot : snapshots_)
        if (snapshot == cells)
            return true;
    return false;
}

QSet<QPoint> Cells(std::initializer_list<QPoint> cells) {
    return QSet<QPoint>(cells.begin(), cells.end());
}

void UiFixture::ExpectCleanFinish() const {
    QVERIFY2(unanswered_.isEmpty(), qPrintable(unanswered_.join(", ")));
    QVERIFY2(storeErrors_.isEmpty(), qPrintable(storeErrors_.join(", ")));
}
