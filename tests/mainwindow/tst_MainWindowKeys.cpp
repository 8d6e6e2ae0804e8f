// The main window by keyboard: the cursor cell on the board and the
// commands' shortcuts, and what a screen reader is told: each key's words
// on an object that takes the focus, the labels' values, the end of a game.
#include "UiFixture.h"

#include "DialogDriver.h"
#include "FakeOpener.h"
#include "dialogs/TForm2.h"
#include "dialogs/TForm3b.h"
#include "dialogs/TForm4.h"
#include "dialogs/TForm5a.h"
#include "mainwindow/BoardCursor.h"
#include "widgets/DigitLabel.h"
#include "widgets/PictureControl.h"

#include <QAccessible>
#include <QLabel>
#include <QMessageBox>
#include <QtTest>

using namespace quinarelle;

Q_DECLARE_METATYPE(QList<int>)

class MainWindowKeysTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { InitUiTests(); }
    void init() {
        fixture_ = std::make_unique<UiFixture>();
        fixture_->Start();
        fixture_->Form()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fixture_->Form()));
    }
    void cleanup() {
        fixture_->ExpectCleanFinish();
        fixture_.reset();
    }

    void cursorWalksTheField_data();
    void cursorWalksTheField();
    void enterPlacesAsAClick_data();
    void enterPlacesAsAClick();
    void cursorStartsAtTheLastStone();
    void shortcuts_data();
    void shortcuts();
    void screenReaderNames();
    void labelsTellChangesSparingly();
    void boardSpeech_data();
    void boardSpeech();
    void winIsSaidWithItsFive();

private:
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(fixture_->Form()->windowHandle(), Qt::Key(key), modifiers);
    }
    static QString Name(QObject* object) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
        return face ? face->text(QAccessible::Name) : QStringLiteral("(none)");
    }
    std::unique_ptr<UiFixture> fixture_;
};

void MainWindowKeysTest::cursorWalksTheField_data() {
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QPoint>("cell");
    using K = QList<int>;
    // The first key only shows the cursor, in the middle of an empty field.
    QTest::newRow("first key") << K{Qt::Key_Left} << QPoint(10, 10);
    QTest::newRow("right, down") << K{Qt::Key_Right, Qt::Key_Right, Qt::Key_Down} << QPoint(11, 11);
    QTest::newRow("left edge") << K(12, Qt::Key_Left) << QPoint(1, 10);
    QTest::newRow("top edge") << K(15, Qt::Key_Up) << QPoint(10, 1);
    QTest::newRow("right edge") << K(15, Qt::Key_Right) << QPoint(19, 10);
    QTest::newRow("bottom edge") << K(15, Qt::Key_Down) << QPoint(10, 19);
}

void MainWindowKeysTest::cursorWalksTheField() {
    QFETCH(QList<int>, keys);
    QFETCH(QPoint, cell);
    TForm1* form = fixture_->Form();
    QVERIFY(form->Cursor->isHidden());
    for (int key : keys)
        Key(key);
    QVERIFY(form->Cursor->isVisible());
    QCOMPARE(form->Cursor->Cell(), cell);
    // Drawn over that cell, above the board.
    QCOMPARE(form->Cursor->pos(), form->CellPosition(cell.x(), cell.y()));
    QCOMPARE(fixture_->Session().MoveCount, std::uint16_t(0));
}

void MainWindowKeysTest::enterPlacesAsAClick_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QPoint>("cell");
    QTest::newRow("Enter in the middle") << int(Qt::Key_Return) << QPoint(10, 10);
    QTest::newRow("Space off the middle") << int(Qt::Key_Space) << QPoint(13, 7);
    QTest::newRow("keypad Enter at the edge") << int(Qt::Key_Enter) << QPoint(1, 19);
}

void MainWindowKeysTest::enterPlacesAsAClick() {
    QFETCH(int, key);
    QFETCH(QPoint, cell);
    // The same cell clicked, in a game of its own.
    UiFixture clicked;
    clicked.Start();
    clicked.PressCell(cell.x(), cell.y());

    TForm1* form = fixture_->Form();
    Key(Qt::Key_Down); // shows the cursor
    const QPoint from = form->Cursor->Cell();
    for (int i = from.x(); i < cell.x(); ++i) Key(Qt::Key_Right);
    for (int i = from.x(); i > cell.x(); --i) Key(Qt::Key_Left);
    for (int i = from.y(); i < cell.y(); ++i) Key(Qt::Key_Down);
    for (int i = from.y(); i > cell.y(); --i) Key(Qt::Key_Up);
    Key(key);
    QCOMPARE(fixture_->Session().Board(cell.x(), cell.y()), csHuman);
    QCOMPARE(fixture_->Session().Board, clicked.Session().Board);
    QCOMPARE(fixture_->Session().MoveCount, clicked.Session().MoveCount);
    QCOMPARE(form->MoveLabel->text(), clicked.Form()->MoveLabel->text());
    QCOMPARE(form->Sprites().size(), clicked.Form()->Sprites().size());
    // The cursor stays on its cell, above the stones.
    QCOMPARE(form->Cursor->Cell(), cell);
    QCOMPARE(form->children().last(), form->Cursor);
    // A second Enter on the taken cell does nothing, as a second click.
    const Board after = fixture_->Session().Board;
    Key(key);
    QCOMPARE(fixture_->Session().Board, after);
    clicked.ExpectCleanFinish();
}

void MainWindowKeysTest::cursorStartsAtTheLastStone() {
    TForm1* form = fixture_->Form();
    fixture_->PressCell(5, 6);
    const QPoint answer(fixture_->Session().LastX, fixture_->Session().LastY);
    QCOMPARE(fixture_->Session().Board(answer.x(), answer.y()), csComputer);
    Key(Qt::Key_Up);
    QCOMPARE(form->Cursor->Cell(), answer);
    // A new game hides it; the next key brings it back in the middle.
    form->StartNewGame();
    QVERIFY(form->Cursor->isHidden());
    Key(Qt::Key_Up);
    QCOMPARE(form->Cursor->Cell(), QPoint(10, 10));
}

void MainWindowKeysTest::shortcuts_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("opens"); // the modal's class and text
    const int ctrl = int(Qt::ControlModifier);
    QTest::newRow("Ctrl+N") << int(Qt::Key_N) << ctrl << "TForm5a Start new game ?";
    QTest::newRow("F2") << int(Qt::Key_F2) << 0 << "TForm5a Start new game ?";
    QTest::newRow("Ctrl+,") << int(Qt::Key_Comma) << ctrl << "TForm2";
    QTest::newRow("Ctrl+H") << int(Qt::Key_H) << ctrl << "TForm3b";
    // Whichever box the help document beside the test program brings
    // (tst_MainWindowCommands tells them apart).
    QTest::newRow("F1") << int(Qt::Key_F1) << 0 << "QMessageBox Warning";
    QTest::newRow("Ctrl+I") << int(Qt::Key_I) << ctrl << "TForm4";
    QTest::newRow("Ctrl+Q") << int(Qt::Key_Q) << ctrl << "TForm5a Close program ?";
}

void MainWindowKeysTest::shortcuts() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, opens);
    // The help document, wherever it is, has no program to open it here.
    FakeOpener desktop(3);
    fixture_->PressCell(8, 8);
    QString seen;
    int mode = -1;
    WhenModalOpens([&](QWidget* modal) {
        seen = QString::fromLatin1(modal->metaObject()->className());
        if (qobject_cast<TForm5a*>(modal))
            seen += QLatin1Char(' ') + LastModalText();
        else if (qobject_cast<QMessageBox*>(modal))
            seen += QLatin1Char(' ') + modal->windowTitle();
        if (auto* scores = qobject_cast<TForm3b*>(modal))
            mode = scores->Mode;
        // Answered "No" where it asks; closed otherwise.
        if (auto* confirmation = qobject_cast<TForm5a*>(modal))
            confirmation->Button2Click();
        else
            modal->close();
    });
    Key(key, Qt::KeyboardModifiers(modifiers));
    // The help box comes when the desktop's opener has ended.
    QTRY_VERIFY(!seen.isEmpty());
    QCOMPARE(seen, opens);
    if (opens == QLatin1String("TForm3b"))
        QCOMPARE(mode, 1);
    // Answered No: the game goes on.
    QVERIFY(fixture_->Form()->isVisible());
    QCOMPARE(fixture_->Session().MoveCount, std::uint16_t(1));
}

void MainWindowKeysTest::screenReaderNames() {
    TForm1* form = fixture_->Form();
    QCOMPARE(Name(form->Button1->A()), QStringLiteral("New Game (Ctrl+N)"));
    QCOMPARE(Name(form->Button6->B()), QStringLiteral("Exit (Ctrl+Q)"));
    QCOMPARE(Name(form->CloseButton->A()), QStringLiteral("Close"));
    QCOMPARE(Name(form->Field), QStringLiteral("Board"));
    // A window, which the places of its controls are measured from.
    QCOMPARE(QAccessible::queryAccessibleInterface(form)->role(), QAccessible::Window);
    QCOMPARE(Name(form), QStringLiteral("Quinarelle"));
    // The labels say their caption with the value, read when asked.
    QCOMPARE(Name(form->TimeLabel), QStringLiteral("Time 00:00"));
    QCOMPARE(Name(form->MoveLabel), QStringLiteral("Moves 0"));
    QCOMPARE(Name(form->CountLabel), QStringLiteral("Won 0, lost 0"));
    fixture_->PressCell(4, 5);
    form->TimeInfo();
    QCOMPARE(Name(form->TimeLabel), QStringLiteral("Time 00:01"));
    QCOMPARE(Name(form->MoveLabel), QStringLiteral("Moves 1"));
    QAccessibleInterface* moves = QAccessible::queryAccessibleInterface(form->MoveLabel);
    QCOMPARE(moves->role(), QAccessible::StaticText);
    QCOMPARE(moves->valueInterface()->currentValue().toInt(), 1);
    QCOMPARE(QAccessible::queryAccessibleInterface(form->TimeLabel)->valueInterface()->currentValue().toInt(), 1);
}

void MainWindowKeysTest::labelsTellChangesSparingly() {
    TForm1* form = fixture_->Form();
    auto* clock = static_cast<DigitLabel*>(form->TimeLabel);
    auto* moves = static_cast<DigitLabel*>(form->MoveLabel);
    const int clockBefore = clock->ValueNotes();
    const int movesBefore = moves->ValueNotes();
    for (int tick = 0; tick < 30; ++tick)
        form->TimeInfo();
    fixture_->PressCell(4, 5);
    fixture_->PressCell(6, 7);
    // Thirty seconds of the clock: one change told at most (the game's
    // start told one just now); every move told.
    QCOMPARE(clock->ValueNotes(), clockBefore);
    QCOMPARE(moves->ValueNotes(), movesBefore + 2);
    QCOMPARE(Name(form->TimeLabel), QStringLiteral("Time 00:30"));
}

void MainWindowKeysTest::boardSpeech_data() {
    QTest::addColumn<QList<int>>("stones"); // X, Y, side triples laid first
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("said"); // %1, %2: the computer's last cell
    using K = QList<int>;
    const int ret = Qt::Key_Return, space = Qt::Key_Space, l = Qt::Key_Left, r = Qt::Key_Right, u = Qt::Key_Up,
              d = Qt::Key_Down;
    QTest::newRow("first arrow") << K{} << K{l} << "column 10, row 10: empty";
    QTest::newRow("each arrow") << K{} << K{l, r, r, d} << "column 12, row 11: empty";
    QTest::newRow("on your stone") << K{11, 10, csHuman} << K{d, r} << "column 11, row 10: your stone";
    QTest::newRow("on the computer's") << K{10, 9, csComputer} << K{l, u} << "column 10, row 9: computer's stone";
    QTest::newRow("Enter places, both moves said") << K{} << K{l, ret} << "you: column 10, row 10; computer: column %1, row %2";
    QTest::newRow("Space places") << K{} << K{l, r, space} << "you: column 11, row 10; computer: column %1, row %2";
    QTest::newRow("Enter on a stone") << K{10, 10, csHuman} << K{l, ret} << "column 10, row 10: your stone";
    QTest::newRow("L before any stone") << K{} << K{Qt::Key_L} << "no stones yet";
    QTest::newRow("L repeats both moves") << K{} << K{l, ret, d, d, Qt::Key_L}
                                          << "you: column 10, row 10; computer: column %1, row %2";
    QTest::newRow("T reads the status") << K{} << K{l, ret, Qt::Key_T} << "Time 00:00, Moves 1, Won 0, lost 0";
}

void MainWindowKeysTest::boardSpeech() {
    QFETCH(QList<int>, stones);
    QFETCH(QList<int>, keys);
    QFETCH(QString, said);
    TForm1* form = fixture_->Form();
    for (int i = 0; i + 2 < stones.size(); i += 3)
        fixture_->PutStone(stones[i], stones[i + 1], CellState(stones[i + 2]));
    QWidget* lastSpeaker = nullptr;
    for (int key : keys) {
        Key(key);
        // Each thing said moves the focus to another object: screen readers
        // speak a new focus, not a renamed one.
        QWidget* speaker = form->BoardSpeaker();
        QVERIFY(speaker != lastSpeaker);
        QCOMPARE(QApplication::focusWidget(), speaker);
        lastSpeaker = speaker;
    }
    const auto& session = fixture_->Session();
    const QString expected = said.contains(QLatin1String("%1")) ? said.arg(session.LastX).arg(session.LastY) : said;
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(lastSpeaker);
    QVERIFY(face);
    QCOMPARE(face->text(QAccessible::Name), expected);
    // A plain filler: screen readers say its words and no role after them.
    QCOMPARE(face->role(), QAccessible::Client);
    QVERIFY(face->state().focused);
    QVERIFY(face->state().focusable);
    // Where the cursor is, for a magnifier that follows the focus.
    if (form->Cursor->isVisible())
        QCOMPARE(lastSpeaker->geometry(), form->Cursor->geometry());
}

void MainWindowKeysTest::winIsSaidWithItsFive() {
    TForm1* form = fixture_->Form();
    auto& session = fixture_->Session();
    // Past every record: the win ends in the Game result box.
    session.MoveCount = 200;
    for (int X = 6; X <= 9; ++X)
        fixture_->PutStone(X, 10, csHuman);
    session.LastX = 9;
    session.LastY = 10;
    QString saidAtEnd, box, boxSays;
    WhenModalOpens([&](QWidget* modal) {
        saidAtEnd = form->BoardSpeech();
        box = LastModalText();
        boxSays = QAccessible::queryAccessibleInterface(modal)->text(QAccessible::Description);
        QTest::keyClick(modal, Qt::Key_Return);
    });
    Key(Qt::Key_Left); // the cursor shows on the last stone laid, (9, 10)
    Key(Qt::Key_Right);
    Key(Qt::Key_Return);
    QTRY_VERIFY(!box.isEmpty());
    QCOMPARE(box, QStringLiteral("You win !"));
    // The result box tells the five too, should the board's words be cut
    // short by the box.
    QCOMPARE(boxSays, QStringLiteral("You win: five in a row from column 6, row 10 to column 10, row 10"));
    QVERIFY2(saidAtEnd.startsWith(QLatin1String("you: column 10, row 10; computer: ")), qPrintable(saidAtEnd));
    QVERIFY2(saidAtEnd.endsWith(QLatin1String(". You win: five in a row from column 6, row 10 to column 10, row 10")),
             qPrintable(saidAtEnd));
    // The next game has begun, and is said to have.
    QTRY_COMPARE(form->BoardSpeech(), QStringLiteral("New game, you move first"));
}

QTEST_MAIN(MainWindowKeysTest)
#include "tst_MainWindowKeys.moc"
