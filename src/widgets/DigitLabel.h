#pragma once

#include <QElapsedTimer>
#include <QLabel>

#include <functional>

// A status label of the main window. Digits and colons in white are painted
// from the glyph strip the artwork generator drew in the labels' font (see
// StatusDigits.h), at the screen's ratio; any other text, or another colour,
// is painted by QLabel itself. The text, alignment and everything else of
// QLabel stay as they are.
class DigitLabel : public QLabel {
    Q_OBJECT
public:
    explicit DigitLabel(QWidget* parent);

    // Whether the current text and colour are painted from the strip.
    bool PaintsFromStrip() const;

    // What a screen reader says of the label: its caption and the shown
    // value ("Time 00:31"), or the whole sentence `words` makes of the value
    // ("Won 1, lost 0" for "1:0"), and the value as a number.
    // A change is told at most once per `quietSeconds`; a reader that asks
    // always hears the current value.
    struct Speech {
        QString caption;
        std::function<QString(const QString& text)> words;
        std::function<int(const QString& text)> number;
        int quietSeconds = 0;
    };
    void SetSpeech(Speech speech);
    bool Speaks() const { return !speech_.caption.isEmpty(); }
    QString SpokenText() const;
    int SpokenNumber() const;
    // To be called after each change of the text: tells a screen reader,
    // unless it was told less than `quietSeconds` ago.
    void NoteValueChanged();
    // How many changes were told so far.
    int ValueNotes() const { return valueNotes_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Speech speech_;
    QElapsedTimer lastNote_;
    int valueNotes_ = 0;
    double FitAcross(double width) const;
};
