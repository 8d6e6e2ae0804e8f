#pragma once

#include <QLabel>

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

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double FitAcross(double width) const;
};
