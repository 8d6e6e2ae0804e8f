#include "DialogWindow.h"

#include "widgets/BorderlessWindow.h"
#include "widgets/PictureControl.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QShowEvent>

namespace {
constexpr QSize kButtonSize(140, 25);
}

QFont DialogFont(const QString& family, int pixelSize, bool bold) {
    QFont font;
    font.setFamilies({family, QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                      QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

DialogWindow::DialogWindow(QWidget* parent, const QString& caption, QSize clientSize, QColor background)
    : QDialog(parent) {
    BorderlessWindow::MakeFrameless(this);
    setModal(true);
    setWindowTitle(caption);
    setFixedSize(clientSize);
    if (background.isValid()) {
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, background);
        setPalette(palette);
        setAutoFillBackground(true);
    }
    // Moves must arrive without a button held for the hover to follow them.
    setMouseTracking(true);
    BorderlessWindow::InstallDragBand(this);
}

void DialogWindow::setVisible(bool visible) {
    // Before the show itself, so the children made here appear with the
    // dialog and ActivateForm finds them.
    if (visible && !textLaidOut_) {
        textLaidOut_ = true;
        LayOutText();
    }
    QDialog::setVisible(visible);
}

void DialogWindow::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    // A borderless grey dialog over the grey Options dialog or the board
    // needs an edge of its own to stand apart.
    QPainter painter(this);
    painter.setPen(QColor(150, 150, 150));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

HoverButton* DialogWindow::CreateButton(const QString& name, QPoint pos, const QString& bitmapA,
                                        const QString& bitmapB) {
    auto* button = new HoverButton(this, name + QLatin1Char('A'), name + QLatin1Char('B'),
                                   QRect(pos, kButtonSize), pos, bitmapA, bitmapB);
    hover_.Add(button);
    connect(button, &HoverButton::mouseMoved, this, [this, button] { hover_.Highlight(button); });
    return button;
}

PictureControl* DialogWindow::AddPicture(QWidget* parent, const QString& name, const QRect& geometry,
                                         const QString& bitmap) {
    auto* picture = new PictureControl(parent, name, geometry);
    picture->setPicture(bitmap);
    picture->setReportsMouse(false);
    return picture;
}

QLabel* DialogWindow::AddLabel(QWidget* parent, const QString& name, const QRect& geometry,
                               const QString& text, const QFont& font, Qt::Alignment alignment) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    // Names typed by the player are shown as typed, never as markup.
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(geometry);
    label->setFont(font);
    label->setAlignment(alignment);
    label->setText(text);
    return label;
}

void DialogWindow::FormMouseMove() {
    hover_.ResetAll();
}

void DialogWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A window restored by the system is not a new show.
    if (event->spontaneous())
        return;
    BorderlessWindow::CentreOver(this, parentWidget());
    ActivateForm();
}

void DialogWindow::mouseMoveEvent(QMouseEvent* event) {
    // Labels, group boxes and the edit box pass their moves on to the
    // dialog; only moves over the bare surface reset the buttons.
    if (surfaceResets_ && !childAt(event->position().toPoint()))
        FormMouseMove();
    QDialog::mouseMoveEvent(event);
}

void DialogWindow::keyPressEvent(QKeyEvent* event) {
    // The dialogs are answered with their buttons only: Escape does not
    // close them behind the caller's back (a record's name would be lost).
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
