#include "TForm1.h"

#include "BoardCursor.h"
#include "BoardVoice.h"
#include "dialogs/Forms.h"
#include "StoneSprite.h"
#include "persistence/SettingsStore.h"
#include "widgets/AccessibleControls.h"
#include "widgets/BorderlessWindow.h"
#include "widgets/PictureControl.h"

#include <QShowEvent>

TForm1::TForm1(quinarelle::GameSession& session, SettingsStore& store, Forms& forms)
    : QWidget(nullptr), session_(session), store_(store), forms_(forms) {
    InstallControlAccessibility();
    BoardVoice::InstallAccessibility();
    CreateControls();
    CreateKeyboard();
    CreateForm();
    // The board is known once the settings are read: named now, it is among
    // the pictures the first frame's decoding starts on before the show.
    SelectSkin();
}

TForm1::~TForm1() = default;

QString TForm1::BoardSpeech() const {
    return voice_->LastSaid();
}

QWidget* TForm1::BoardSpeaker() const {
    return voice_->Speaker();
}

void TForm1::CreateForm() {
    BorderlessWindow::SetRoundedShape(this, 49, 49);

    session_.NField = 1;
    session_.NPair = 1;
    session_.GameAll = 0;
    session_.GameWin = 0;
    session_.HumanFirst = true;
    session_.Scores.SetDefaults();

    // A load that stopped at a failure leaves the table in stored order
    // until its next sort.
    if (store_.Load(session_))
        quinarelle::SortHighScores(session_.Scores);
}

Forms& TForm1::Dialogs() {
    return forms_.WithDialogs();
}

void TForm1::setVisible(bool visible) {
    // Centred before it is first mapped: a frameless window moved once
    // shown may leave Qt holding the place X first reported, which a screen
    // reader or a magnifier is then told.
    if (visible && !activated_ && !isVisible())
        BorderlessWindow::CentreOver(this, nullptr);
    QWidget::setVisible(visible);
}

void TForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Only the very first show sets up a game: restoring from the taskbar,
    // a dialog closing or coming back from another application must leave
    // the game in progress alone.
    if (activated_)
        return;
    activated_ = true;
    ActivateForm();
}

void TForm1::ActivateForm() {
    SelectSkin();
    StartNewGame();
}

void TForm1::closeEvent(QCloseEvent* event) {
    CloseForm(event);
    if (event->isAccepted())
        closing_ = true;
}

QPoint TForm1::CellPosition(int X, int Y) const {
    return Field->pos() + QPoint(kCellSize * X, kCellSize * Y);
}

std::vector<StoneSprite*> TForm1::Sprites() const {
    std::vector<StoneSprite*> sprites;
    for (QObject* child : children())
        if (auto* sprite = qobject_cast<StoneSprite*>(child))
            sprites.push_back(sprite);
    return sprites;
}

std::vector<StoneSprite*> TForm1::SpritesAt(int X, int Y) const {
    std::vector<StoneSprite*> found;
    const QPoint at = CellPosition(X, Y);
    for (StoneSprite* sprite : Sprites())
        if (sprite->pos() == at)
            found.push_back(sprite);
    return found;
}

StoneSprite* TForm1::LayStone(int X, int Y, const PictureControl* stoneTemplate) {
    auto* sprite = new StoneSprite(this, CellPosition(X, Y), stoneTemplate->pictureName());
    // The keyboard's cursor stays above the stones.
    if (Cursor && !Cursor->isHidden())
        Cursor->raise();
    return sprite;
}

void TForm1::RemoveStoneSprites() {
    // Deleting a child closes the list up behind it, so the same index is
    // looked at again.
    int index = 0;
    while (index < children().size()) {
        if (auto* sprite = qobject_cast<StoneSprite*>(children().at(index)))
            delete sprite;
        else
            ++index;
    }
}
