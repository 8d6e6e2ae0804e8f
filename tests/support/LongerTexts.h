#pragma once

#include <QString>
#include <QTranslator>

// A language whose every text is 40 % longer than the English one: what is
// laid out or lettered for it must be found clipped (or narrowed), or a
// check for clipping could not find one.
class LongerTexts : public QTranslator {
public:
    QString translate(const char*, const char* source, const char*, int) const override {
        const QString text = QString::fromUtf8(source);
        return text + QString((text.size() * 2 + 4) / 5, QLatin1Char('x'));
    }
    bool isEmpty() const override { return false; }
};
