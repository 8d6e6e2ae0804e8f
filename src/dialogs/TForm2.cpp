#include "TForm2.h"

#include "TForm5a.h"
#include "dialogs/Forms.h"
// The one include that runs up a folder: resetting the score rewrites the
// main window's score label (a header-only use; nothing links upwards).
#include "mainwindow/TForm1.h"
#include "persistence/SettingsStore.h"
#include "widgets/ChoiceControl.h"

#include <QGroupBox>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionGroupBox>

#include <utility>

namespace {

const QColor kSurface(237, 237, 237);

QString Look(bool selected) {
    return selected ? QStringLiteral("B") : QStringLiteral("A");
}

// The rows of a group box between its frame's top and bottom lines. Styles
// differ in where the top line runs: some draw it through the caption,
// others below it, at the top of the box's contents.
std::pair<int, int> RowsInsideFrame(const QGroupBox* box) {
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.lineWidth = 1;
    option.midLineWidth = 0;
    option.textAlignment = Qt::AlignLeft;
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    option.features = QStyleOptionFrame::None;
    const QRect contents =
        box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxContents, box);
    return {contents.top() + 1, box->height() - 2};
}

} // namespace

TForm2::TForm2(quinarelle::GameSession& session, SettingsStore& store, Forms& forms, QWidget* parent)
    : DialogWindow(parent, tr(" Options"), QSize(343, 185), kSurface),
      session_(session), store_(store), forms_(forms) {
    // The window's font is the group boxes' caption font.
    setFont(DialogFont(QStringLiteral("MS Sans Serif"), 11, false));

    AddPicture(this, QStringLiteral("TopImage"), QRect(0, 0, 140, 25), QStringLiteral("F2Top"));

    Box1 = AddBox(QStringLiteral("Box1"), QRect(8, 32, 178, 73), tr(" Field  "));
    Box1Image1 = AddPreview(Box1, QStringLiteral("Box1Image1"), QRect(9, 16, 48, 48));
    Box1Image2 = AddPreview(Box1, QStringLiteral("Box1Image2"), QRect(65, 16, 48, 48));
    Box1Image3 = AddPreview(Box1, QStringLiteral("Box1Image3"), QRect(121, 16, 48, 48));
    for (ChoiceControl* image : {Box1Image1, Box1Image2, Box1Image3})
        connect(image, &PictureControl::clicked, this, [this, image] { Box1ImageClick(image); });

    Box2 = AddBox(QStringLiteral("Box2"), QRect(8, 108, 178, 73), tr(" Figures  "));
    Box2Image1 = AddPreview(Box2, QStringLiteral("Box2Image1"), QRect(9, 16, 48, 48));
    Box2Image2 = AddPreview(Box2, QStringLiteral("Box2Image2"), QRect(65, 16, 48, 48));
    Box2Image3 = AddPreview(Box2, QStringLiteral("Box2Image3"), QRect(121, 16, 48, 48));
    for (ChoiceControl* image : {Box2Image1, Box2Image2, Box2Image3})
        connect(image, &PictureControl::clicked, this, [this, image] { Box2ImageClick(image); });

    Box3 = AddBox(QStringLiteral("Box3"), QRect(192, 32, 137, 61), tr(" Game started  "));
    Box3Image1 = AddPreview(Box3, QStringLiteral("Box3Image1"), QRect(28, 20, 32, 32));
    Box3Image2 = AddPreview(Box3, QStringLiteral("Box3Image2"), QRect(76, 20, 32, 32));
    for (ChoiceControl* image : {Box3Image1, Box3Image2})
        connect(image, &PictureControl::clicked, this, [this, image] { Box3ImageClick(image); });

    Button1 = AddButton(QStringLiteral("Button1"), QPoint(192, 97), QStringLiteral("F2Button1A"),
                        QStringLiteral("F2Button1B"), [this] { Button1Click(); });
    Button2 = AddButton(QStringLiteral("Button2"), QPoint(192, 125), QStringLiteral("F2Button2A"),
                        QStringLiteral("F2Button2B"), [this] { Button2Click(); });
    Button3 = AddButton(QStringLiteral("Button3"), QPoint(192, 153), QStringLiteral("F2Button3A"),
                        QStringLiteral("F2Button3B"), [this] { Button3Click(); });
    Button1->SetAccessibleText(tr("Reset game counter"));
    Button2->SetAccessibleText(tr("OK"));
    Button3->SetAccessibleText(tr("Cancel"));
    SetKeyAnswers(Button2, Button3);

    // For a screen reader: the three groups by what they choose, each
    // answer by its place in its group.
    const struct {
        QGroupBox* box;
        const char* name;
        std::vector<ChoiceControl*> choices;
        std::vector<const char*> answers;
    } groups[] = {
        {Box1, QT_TR_NOOP("Board"), {Box1Image1, Box1Image2, Box1Image3},
         {QT_TR_NOOP("Board 1"), QT_TR_NOOP("Board 2"), QT_TR_NOOP("Board 3")}},
        {Box2, QT_TR_NOOP("Stones"), {Box2Image1, Box2Image2, Box2Image3},
         {QT_TR_NOOP("Stones 1"), QT_TR_NOOP("Stones 2"), QT_TR_NOOP("Stones 3")}},
        {Box3, QT_TR_NOOP("Who moves first"), {Box3Image1, Box3Image2}, {QT_TR_NOOP("You"), QT_TR_NOOP("The computer")}},
    };
    for (const auto& group : groups) {
        const QString name = tr(group.name);
        group.box->setAccessibleName(name);
        const int count = int(group.choices.size());
        for (int i = 0; i < count; ++i) {
            group.choices[size_t(i)]->setAccessibleName(tr(group.answers[size_t(i)]));
            //: An answer's place in its group: %1 the group ("Board"), %2 the answer's place, %3 the answers.
            group.choices[size_t(i)]->setAccessibleDescription(tr("%1: %2 of %3").arg(name).arg(i + 1).arg(count));
        }
        AddChoiceGroup(group.choices);
    }
}

QGroupBox* TForm2::AddBox(const QString& name, const QRect& geometry, const QString& caption) {
    // The caption comes with the text layout: setting it measures it.
    auto* box = new QGroupBox(this);
    captions_.emplace_back(box, caption);
    box->setObjectName(name);
    box->setGeometry(geometry);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Window, kSurface);
    box->setPalette(palette);
    box->setAutoFillBackground(true);
    return box;
}

ChoiceControl* TForm2::AddPreview(QGroupBox* box, const QString& name, const QRect& geometry) {
    // Previews are clicked but take no part in hovering.
    auto* preview = new ChoiceControl(box, name, geometry);
    preview->setMouseTracking(false);
    previews_.emplace_back(preview, geometry);
    return preview;
}

void TForm2::LayOutText() {
    for (const auto& [box, caption] : captions_)
        box->setTitle(caption);
    // Below each frame's top line and above its bottom line, centred between
    // them, so the frame shows whole around the row of previews.
    for (const auto& [preview, geometry] : previews_) {
        const auto [top, bottom] = RowsInsideFrame(static_cast<QGroupBox*>(preview->parentWidget()));
        QRect placed = geometry;
        placed.moveTop(top + qMax(1, (bottom - top + 1 - geometry.height()) / 2));
        preview->setGeometry(placed);
    }
}

void TForm2::ActivateForm() {
    Box1ImageClick(nullptr);
    Box3ImageClick(session_.HumanFirst ? Box3Image1 : Box3Image2);
    Applied = false;
}

void TForm2::Box1ImageClick(QObject* sender) {
    if (sender == Box1Image1)
        session_.NField = 1;
    else if (sender == Box1Image2)
        session_.NField = 2;
    else if (sender == Box1Image3)
        session_.NField = 3;
    ChoiceControl* images[] = {Box1Image1, Box1Image2, Box1Image3};
    for (int k = 1; k <= 3; ++k) {
        images[k - 1]->setPicture(QStringLiteral("F2Field%1").arg(k) + Look(k == session_.NField));
        images[k - 1]->SetChosen(k == session_.NField);
    }
    Box2ImageClick(nullptr);
}

void TForm2::Box2ImageClick(QObject* sender) {
    if (sender == Box2Image1)
        session_.NPair = 1;
    else if (sender == Box2Image2)
        session_.NPair = 2;
    else if (sender == Box2Image3)
        session_.NPair = 3;
    // A board number edited by hand outside 1..3 has no previews of its own;
    // the pairs are then shown on the first board.
    const int field = session_.NField >= 1 && session_.NField <= 3 ? session_.NField : 1;
    ChoiceControl* images[] = {Box2Image1, Box2Image2, Box2Image3};
    for (int m = 1; m <= 3; ++m) {
        images[m - 1]->setPicture(QStringLiteral("F2Field%1Fig%2").arg(field).arg(m) + Look(m == session_.NPair));
        images[m - 1]->SetChosen(m == session_.NPair);
    }
}

void TForm2::Box3ImageClick(QObject* sender) {
    if (sender == Box3Image1)
        session_.HumanFirst = true;
    else if (sender == Box3Image2)
        session_.HumanFirst = false;
    else
        return;
    Box3Image1->setPicture(QStringLiteral("F2Player1") + Look(session_.HumanFirst));
    Box3Image2->setPicture(QStringLiteral("F2Player2") + Look(!session_.HumanFirst));
    Box3Image1->SetChosen(session_.HumanFirst);
    Box3Image2->SetChosen(!session_.HumanFirst);
}

bool TForm2::Confirmed(const QString& question) {
    forms_.Form5a->InfoLabel->setText(question);
    forms_.Form5a->exec();
    return forms_.Form5a->Answer != QStringLiteral("No");
}

void TForm2::Button1Click() {
    if (!Confirmed(tr("Reset game counter ?")))
        return;
    session_.GameAll = 0;
    session_.GameWin = 0;
    forms_.Form1->CountLabel->setText(QStringLiteral("0:0"));
    store_.Write({SettingsStore::Integer(QStringLiteral("GameAll"), session_.GameAll),
                  SettingsStore::Integer(QStringLiteral("GameWin"), session_.GameWin)});
}

void TForm2::Button2Click() {
    if (!Confirmed(tr("Apply these settings ?")))
        return;
    store_.Write({SettingsStore::Integer(QStringLiteral("NField"), session_.NField),
                  SettingsStore::Integer(QStringLiteral("NPair"), session_.NPair),
                  SettingsStore::Bool(QStringLiteral("HumanFirst"), session_.HumanFirst)});
    Applied = true;
    close();
}

void TForm2::Button3Click() {
    close();
}
