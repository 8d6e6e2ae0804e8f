// The dialogs by keyboard: Enter takes the lit button (or the dialog's
// default when none is lit), Escape the safe answer, Tab and the arrow keys
// light the buttons in turn; the mouse's hover state is the keyboard's too.
// Options' choices are reached by Tab and the arrows and chosen by Space or
// Enter, and a screen reader sees them as radio buttons in named groups.
#include "DialogDriver.h"
#include "DialogFixture.h"

#include "dialogs/TForm2.h"
#include "dialogs/TForm3a.h"
#include "dialogs/TForm3b.h"
#include "dialogs/TForm4.h"
#include "dialogs/TForm5a.h"
#include "widgets/ChoiceControl.h"
#include "widgets/PictureControl.h"

#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

Q_DECLARE_METATYPE(QList<int>)

namespace {

void Keys(QWidget* target, const QList<int>& keys) {
    for (int key : keys) {
        const Qt::KeyboardModifiers modifiers = key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier;
        QTest::keyClick(target, Qt::Key(key), modifiers);
    }
}

} // namespace

class DialogKeysTest : public QObject {
    Q_OBJECT

private slots:
    void init() { fixture_ = std::make_unique<DialogFixture>(); }
    void cleanup() { fixture_.reset(); }

    void confirmation_data();
    void confirmation();
    void tabLightsTheFocusedButton();
    void optionsChoicesByKeys_data();
    void optionsChoicesByKeys();
    void optionsAccessibleTree();
    void options_data();
    void options();
    void singleButtonDialogsClose_data();
    void singleButtonDialogsClose();
    void highScoresEnterInNameStores_data();
    void highScoresEnterInNameStores();
    void buttonsHaveAccessibleNames();
    void highScoresSayTheWinAndRows_data();
    void highScoresSayTheWinAndRows();

private:
    std::unique_ptr<DialogFixture> fixture_;
};

void DialogKeysTest::confirmation_data() {
    QTest::addColumn<int>("lit"); // the button lit before the show (0: none)
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("answer");
    using K = QList<int>;
    QTest::newRow("Enter") << 0 << K{Qt::Key_Return} << "Yes";
    QTest::newRow("keypad Enter") << 0 << K{Qt::Key_Enter} << "Yes";
    QTest::newRow("Escape") << 0 << K{Qt::Key_Escape} << "No";
    QTest::newRow("Escape with Yes lit") << 1 << K{Qt::Key_Escape} << "No";
    // A look left from the last showing is nobody's choice now: the first
    // key lights the default before it acts.
    QTest::newRow("Enter with No lit") << 2 << K{Qt::Key_Return} << "Yes";
    QTest::newRow("Tab with No lit, Enter") << 2 << K{Qt::Key_Tab, Qt::Key_Return} << "No";
    QTest::newRow("Enter with Yes lit") << 1 << K{Qt::Key_Return} << "Yes";
    QTest::newRow("Right, Enter") << 0 << K{Qt::Key_Right, Qt::Key_Return} << "No";
    QTest::newRow("Tab, Enter") << 0 << K{Qt::Key_Tab, Qt::Key_Return} << "No";
    QTest::newRow("Tab, Tab, Enter") << 0 << K{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return} << "Yes";
    QTest::newRow("Backtab, Enter") << 0 << K{Qt::Key_Backtab, Qt::Key_Return} << "No";
    QTest::newRow("Left, Enter") << 0 << K{Qt::Key_Left, Qt::Key_Return} << "No";
    QTest::newRow("Down, Up, Enter") << 0 << K{Qt::Key_Down, Qt::Key_Up, Qt::Key_Return} << "Yes";
    QTest::newRow("Right with No lit, Enter") << 2 << K{Qt::Key_Right, Qt::Key_Return} << "No";
    QTest::newRow("Right, Right with No lit, Enter") << 2 << K{Qt::Key_Right, Qt::Key_Right, Qt::Key_Return} << "Yes";
    QTest::newRow("Tab, Escape") << 0 << K{Qt::Key_Tab, Qt::Key_Escape} << "No";
}

void DialogKeysTest::confirmation() {
    QFETCH(int, lit);
    QFETCH(QList<int>, keys);
    QFETCH(QString, answer);
    TForm5a* dialog = fixture_->Windows().Form5a;
    if (lit == 1)
        const_cast<HoverGroup&>(dialog->HoverButtons()).Highlight(dialog->Button1);
    else if (lit == 2)
        const_cast<HoverGroup&>(dialog->HoverButtons()).Highlight(dialog->Button2);
    dialog->InfoLabel->setText(QStringLiteral("Start new game ?"));
    bool closed = false;
    RunModal(dialog, [&](QWidget* modal) {
        Keys(modal, keys);
        closed = !modal->isVisible();
        if (!closed)
            modal->close();
    });
    QVERIFY2(closed, "the keys did not answer the question");
    QCOMPARE(dialog->Answer, answer);
}

namespace {

// Where the keyboard is in a dialog: the answer of a choice group it is on,
// or the lit button.
QString KeyboardStop(DialogWindow* dialog) {
    if (ChoiceControl* choice = dialog->KeyboardChoice())
        return choice->objectName();
    HoverButton* lit = dialog->HoverButtons().Highlighted();
    return lit ? lit->objectName() : QString();
}

} // namespace

void DialogKeysTest::tabLightsTheFocusedButton() {
    TForm2* options = fixture_->Windows().Form2;
    fixture_->Session().NField = 2;
    fixture_->Session().NPair = 3;
    fixture_->Session().HumanFirst = false;
    QList<QString> stops;
    RunModal(options, [&](QWidget* modal) {
        QVERIFY(!options->HoverButtons().Highlighted());
        // From the default, OK, onwards and round: each group is entered at
        // its chosen answer.
        for (int i = 0; i < 7; ++i) {
            QTest::keyClick(modal, Qt::Key_Tab);
            stops << KeyboardStop(options);
            if (HoverButton* button = options->HoverButtons().Highlighted()) {
                // Lit is shown: the B picture instead of A.
                QVERIFY(button->B()->isVisible() && !button->A()->isVisible());
                QVERIFY(!options->KeyboardChoice());
            }
        }
        QTest::keyClick(modal, Qt::Key_Backtab, Qt::ShiftModifier);
        stops << KeyboardStop(options);
        ClickHoverButton(options, QStringLiteral("Button3"));
    });
    QCOMPARE(stops, (QList<QString>{"Button3", "Box1Image2", "Box2Image3", "Box3Image2", "Button1", "Button2",
                                    "Button3", "Button2"}));
}

void DialogKeysTest::optionsChoicesByKeys_data() {
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("on"); // where the keyboard is afterwards
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("pair");
    QTest::addColumn<bool>("humanFirst");
    using K = QList<int>;
    const int tab = Qt::Key_Tab, back = Qt::Key_Backtab, space = Qt::Key_Space, enter = Qt::Key_Return;
    // The session starts on board 1, stones 1, the human first.
    QTest::newRow("Tab enters the boards, nothing chosen") << K{tab, tab} << "Box1Image1" << 1 << 1 << true;
    QTest::newRow("Right walks without choosing") << K{tab, tab, Qt::Key_Right} << "Box1Image2" << 1 << 1 << true;
    QTest::newRow("Space chooses board 2") << K{tab, tab, Qt::Key_Right, space} << "Box1Image2" << 2 << 1 << true;
    QTest::newRow("Enter chooses board 3") << K{tab, tab, Qt::Key_Left, enter} << "Box1Image3" << 3 << 1 << true;
    QTest::newRow("Down, Up come back") << K{tab, tab, Qt::Key_Down, Qt::Key_Up, space} << "Box1Image1" << 1 << 1
                                        << true;
    QTest::newRow("stones 3") << K{tab, tab, tab, Qt::Key_Up, space} << "Box2Image3" << 1 << 3 << true;
    QTest::newRow("the computer first") << K{back, back, Qt::Key_Right, enter} << "Box3Image2" << 1 << 1
                                        << false;
    QTest::newRow("back to the buttons") << K{tab, tab, space, tab, tab, tab} << "Button1" << 1 << 1 << true;
}

void DialogKeysTest::optionsChoicesByKeys() {
    QFETCH(QList<int>, keys);
    QFETCH(QString, on);
    QFETCH(int, field);
    QFETCH(int, pair);
    QFETCH(bool, humanFirst);
    TForm2* options = fixture_->Windows().Form2;
    auto& session = fixture_->Session();
    session.NField = 1;
    session.NPair = 1;
    session.HumanFirst = true;
    RunModal(options, [&](QWidget* modal) {
        Keys(modal, keys);
        QCOMPARE(KeyboardStop(options), on);
        // The screen reader's view: the answer the keyboard is on is a
        // focused radio button, chosen exactly when its picture shows it.
        if (ChoiceControl* choice = options->KeyboardChoice()) {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(choice);
            QVERIFY(face);
            QCOMPARE(face->role(), QAccessible::RadioButton);
            QVERIFY(face->state().focused);
            QCOMPARE(bool(face->state().checked), choice->pictureName().endsWith(QLatin1Char('B')));
        }
        modal->close();
    });
    QCOMPARE(int(session.NField), field);
    QCOMPARE(int(session.NPair), pair);
    QCOMPARE(bool(session.HumanFirst), humanFirst);
    // A choice is no OK: nothing was asked, nothing applied.
    QVERIFY(!options->Applied);
}

void DialogKeysTest::optionsAccessibleTree() {
    const Forms& forms = fixture_->Windows();
    TForm2* options = forms.Form2;
    fixture_->Session().NField = 3;
    const QList<QPair<QGroupBox*, QString>> groups = {
        {options->Box1, "Board"}, {options->Box2, "Stones"}, {options->Box3, "Who moves first"}};
    for (const auto& [box, name] : groups) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(box);
        QCOMPARE(face->role(), QAccessible::Grouping);
        QCOMPARE(face->text(QAccessible::Name), name);
    }
    RunModal(options, [&](QWidget* modal) {
        const QList<QPair<ChoiceControl*, QString>> answers = {
            {options->Box1Image1, "Board 1|Board: 1 of 3"},     {options->Box1Image3, "Board 3|Board: 3 of 3"},
            {options->Box2Image2, "Stones 2|Stones: 2 of 3"},   {options->Box3Image1, "You|Who moves first: 1 of 2"},
            {options->Box3Image2, "The computer|Who moves first: 2 of 2"},
        };
        for (const auto& [choice, text] : answers) {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(choice);
            QCOMPARE(face->role(), QAccessible::RadioButton);
            QCOMPARE(face->text(QAccessible::Name) + QLatin1Char('|') + face->text(QAccessible::Description), text);
            QVERIFY(face->state().checkable);
        }
        QVERIFY(QAccessible::queryAccessibleInterface(options->Box1Image3)->state().checked);
        QVERIFY(!QAccessible::queryAccessibleInterface(options->Box1Image1)->state().checked);
        // Pressing through the screen reader is a click.
        QAccessibleInterface* two = QAccessible::queryAccessibleInterface(options->Box1Image2);
        two->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(int(fixture_->Session().NField), 2);
        QVERIFY(two->state().checked);
        modal->close();
    });
}

void DialogKeysTest::options_data() {
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("question"); // the Confirmation answered "Yes", or none asked
    QTest::addColumn<bool>("applied");
    QTest::addColumn<bool>("counterReset");
    using K = QList<int>;
    QTest::newRow("Enter is OK") << K{Qt::Key_Return} << "Apply these settings ?" << true << false;
    QTest::newRow("Escape is Cancel") << K{Qt::Key_Escape} << QString() << false << false;
    QTest::newRow("Up to Reset, Enter") << K{Qt::Key_Up, Qt::Key_Return} << "Reset game counter ?" << false << true;
}

void DialogKeysTest::options() {
    QFETCH(QList<int>, keys);
    QFETCH(QString, question);
    QFETCH(bool, applied);
    QFETCH(bool, counterReset);
    TForm2* options = fixture_->Windows().Form2;
    auto& session = fixture_->Session();
    session.GameAll = 7;
    session.GameWin = 3;
    QString asked;
    bool closed = false;
    RunModal(options, [&](QWidget* modal) {
        if (!question.isEmpty())
            WhenModalOpens([&](QWidget* confirmation) {
                asked = LastModalText();
                QTest::keyClick(confirmation, Qt::Key_Return);
            });
        Keys(modal, keys);
        closed = !modal->isVisible();
        if (!closed)
            modal->close();
    });
    QCOMPARE(asked, question);
    QCOMPARE(options->Applied, applied);
    QCOMPARE(session.GameAll == 0, counterReset);
    // Reset keeps the dialog open; OK and Cancel close it.
    QCOMPARE(closed, !counterReset);
}

void DialogKeysTest::singleButtonDialogsClose_data() {
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<int>("key");
    for (const char* name : {"Game result", "About", "High Scores"})
        for (int key : {int(Qt::Key_Return), int(Qt::Key_Escape), int(Qt::Key_Enter)})
            QTest::addRow("%s, key %x", name, key) << QString::fromLatin1(name) << key;
}

void DialogKeysTest::singleButtonDialogsClose() {
    QFETCH(QString, dialog);
    QFETCH(int, key);
    const Forms& forms = fixture_->Windows();
    QDialog* window = dialog == QLatin1String("Game result") ? static_cast<QDialog*>(forms.Form3a)
                      : dialog == QLatin1String("About")     ? static_cast<QDialog*>(forms.Form4)
                                                             : static_cast<QDialog*>(forms.Form3b);
    forms.Form3b->Mode = 1;
    bool closed = false;
    RunModal(window, [&](QWidget* modal) {
        QTest::keyClick(modal, Qt::Key(key));
        closed = !modal->isVisible();
        if (!closed)
            modal->close();
    });
    QVERIFY(closed);
}

void DialogKeysTest::highScoresEnterInNameStores_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    // A record is never lost to a key.
    QTest::newRow("Escape") << int(Qt::Key_Escape);
}

void DialogKeysTest::highScoresEnterInNameStores() {
    QFETCH(int, key);
    TForm3b* scores = fixture_->Windows().Form3b;
    fixture_->Session().MoveCount = 75;
    scores->Mode = 2;
    const auto before = fixture_->Stored();
    bool closed = false;
    RunModal(scores, [&](QWidget* modal) {
        QTest::keyClicks(scores->Edit1, QStringLiteral("Zoe"));
        QTest::keyClick(scores->Edit1, Qt::Key(key));
        closed = !modal->isVisible();
        if (!closed)
            modal->close();
    });
    QVERIFY(closed);
    QCOMPARE(DialogFixture::Changed(before, fixture_->Stored()), (QStringList{"Player3", "Score3"}));
    QCOMPARE(fixture_->Stored().value("Player3"), QStringLiteral("Zoe"));
    QCOMPARE(fixture_->Stored().value("Score3"), QStringLiteral("75"));
}

void DialogKeysTest::buttonsHaveAccessibleNames() {
    const Forms& forms = fixture_->Windows();
    const QList<QPair<HoverButton*, QString>> buttons = {
        {forms.Form5a->Button1, "Yes"}, {forms.Form5a->Button2, "No"},     {forms.Form2->Button1, "Reset game counter"},
        {forms.Form2->Button2, "OK"},   {forms.Form2->Button3, "Cancel"}, {forms.Form3a->Button1, "OK"},
        {forms.Form3b->Button1, "OK"},  {forms.Form4->Button1, "OK"},
    };
    for (const auto& [button, name] : buttons)
        for (PictureControl* picture : {button->A(), button->B()}) {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(picture);
            QVERIFY(face);
            QCOMPARE(face->text(QAccessible::Name), name);
        }
    // The question itself is read from its label.
    forms.Form5a->InfoLabel->setText(QStringLiteral("Close program ?"));
    QAccessibleInterface* label = QAccessible::queryAccessibleInterface(forms.Form5a->InfoLabel);
    QVERIFY(label);
    QCOMPARE(label->text(QAccessible::Name), QStringLiteral("Close program ?"));
}

void DialogKeysTest::highScoresSayTheWinAndRows_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("occasion");
    QTest::addColumn<QString>("said"); // the dialog's description
    const QString rows = QStringLiteral("1. NoName, 60 moves; 2. NoName, 70 moves; 3. , 75 moves; "
                                        "4. NoName, 90 moves; 5. NoName, 100 moves");
    QTest::newRow("a record") << 2 << QString()
                              << QStringLiteral("You win in 75 moves: a new record, rank 3 of 5. ") + rows;
    QTest::newRow("a record, with its five")
        << 2 << QStringLiteral("You win: five in a row from column 3, row 4 to column 7, row 4")
        << QStringLiteral("You win: five in a row from column 3, row 4 to column 7, row 4. "
                          "You win in 75 moves: a new record, rank 3 of 5. ") + rows;
    QTest::newRow("the table only") << 1 << QString()
                                    << QStringLiteral("1. NoName, 60 moves; 2. NoName, 70 moves; 3. NoName, 80 moves; "
                                                      "4. NoName, 90 moves; 5. NoName, 100 moves");
}

void DialogKeysTest::highScoresSayTheWinAndRows() {
    QFETCH(int, mode);
    QFETCH(QString, occasion);
    QFETCH(QString, said);
    TForm3b* scores = fixture_->Windows().Form3b;
    fixture_->Session().MoveCount = 75;
    scores->Mode = std::uint8_t(mode);
    scores->SetOccasion(occasion);
    RunModal(scores, [&](QWidget* modal) {
        QAccessibleInterface* dialog = QAccessible::queryAccessibleInterface(scores);
        QCOMPARE(dialog->role(), QAccessible::Dialog);
        QCOMPARE(dialog->text(QAccessible::Description), said);
        if (mode == 2) {
            // The field that has the focus: named by its prompt, which labels
            // it, and telling the win.
            QAccessibleInterface* field = QAccessible::queryAccessibleInterface(scores->Edit1);
            QCOMPARE(field->role(), QAccessible::EditableText);
            QVERIFY(field->state().focused);
            QCOMPARE(field->text(QAccessible::Name), QStringLiteral("Enter your name:"));
            QCOMPARE(field->text(QAccessible::Description),
                     QStringLiteral("You win in 75 moves: a new record, rank 3 of 5."));
            const auto labels = field->relations(QAccessible::Label);
            QCOMPARE(labels.size(), 1);
            QCOMPARE(labels.front().first->object(), scores->TopLabel1);
        } else {
            // Nothing to type: the OK button tells the rows.
            QCOMPARE(QAccessible::queryAccessibleInterface(scores->Button1->A())->text(QAccessible::Description), said);
            QCOMPARE(QAccessible::queryAccessibleInterface(scores->Button1->A())->role(), QAccessible::Button);
        }
        modal->close();
    });
}

QTEST_MAIN(DialogKeysTest)
#include "tst_DialogKeys.moc"
