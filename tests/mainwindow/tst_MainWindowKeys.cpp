// The main window by keyboard: the cursor cell on the board and the
// commands' shortcuts, and what a screen reader is told.
#include "UiFixture.h"

#include "DialogDriver.h"
#include "FakeOpener.h"
#include "dialogs/TForm2.h"
#include "dialogs/TForm3b.h"
#include "dialogs/TForm4.h"
#include "dialogs/TForm5a.h"
#include "mainwindow/BoardCursor.h"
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

private:
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(fixture_->Form()->windowHandle(), Qt::Key(key), modifiers);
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
    auto name = [](QObject* object, QAccessible::Text text = QAccessible::Name) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
        return face ? face->text(text) : QStringLiteral("(none)");
    };
    QCOMPARE(name(form->Button1->A()), QStringLiteral("New Game (Ctrl+N)"));
    QCOMPARE(name(form->Button6->B()), QStringLiteral("Exit (Ctrl+Q)"));
    QCOMPARE(name(form->CloseButton->A()), QStringLiteral("Close"));
    QCOMPARE(name(form->Field), QStringLiteral("Board"));
    QCOMPARE(name(form->Field, QAccessible::Description), QStringLiteral("no stones yet"));
    fixture_->PressCell(4, 5);
    const QPoint answer(fixture_->Session().LastX, fixture_->Session().LastY);
    QCOMPARE(name(form->Field, QAccessible::Description),
             QStringLiteral("your last stone at column 4, row 5; computer's last stone at column %1, row %2")
                 .arg(answer.x())
                 .arg(answer.y()));
    Key(Qt::Key_Down); // on the computer's stone
    QCOMPARE(name(form->Cursor),
             QStringLiteral("column %1, row %2: computer's stone").arg(answer.x()).arg(answer.y()));
    QCOMPARE(name(form->TimeLabel), QStringLiteral("Time"));
}

QTEST_MAIN(MainWindowKeysTest)
#include "tst_MainWindowKeys.moc"
