#include "MonkeyNames.h"

#include <QStringList>

namespace {

const QStringList& Pieces() {
    static const QStringList pieces = {
        QStringLiteral("Anna"),
        QStringLiteral("Bob 42"),
        QStringLiteral("Zo\u00eb \u00c5ngstr\u00f6m"),
        QStringLiteral("\u0141ukasz \u017b\u00f3\u0142\u0107"),
        QStringLiteral("\u0414\u043c\u0438\u0442\u0440\u0438\u0439"),
        QStringLiteral("\u674e\u5c0f\u9f8d"),
        QStringLiteral("\u3055\u304f\u3089"),
        QStringLiteral("\u0633\u0627\u0631\u0629"),
        QStringLiteral("\u05e9\u05dc\u05d5\u05dd"),
        QString::fromUtf8("\xF0\x9F\x98\x80\xF0\x9F\x8E\xB2"), // two emoji, outside the basic plane
        QStringLiteral("e\u0301"),
        QStringLiteral("a\u200db"),
        QStringLiteral("\u202eevil"),
        QStringLiteral("@Variant(x)"),
        QStringLiteral("@String(y)"),
        QStringLiteral("[General]"),
        QStringLiteral("a=b"),
        QStringLiteral("x;y"),
        QStringLiteral("C:\\dir\\"),
        QStringLiteral("\"quoted\""),
        QStringLiteral("#hash"),
        QStringLiteral("  spaced  "),
        QStringLiteral("a, b"),
        QStringLiteral("%41%"),
        QStringLiteral("<b>bold</b>"),
        QStringLiteral("12345"),
        QStringLiteral("-7"),
    };
    return pieces;
}

} // namespace

QString RandomPlayerName(std::mt19937& random) {
    const QStringList& pieces = Pieces();
    std::uniform_int_distribution<int> piece(0, static_cast<int>(pieces.size()) - 1);
    const int kind = std::uniform_int_distribution<int>(0, 99)(random);
    QString name;
    if (kind < 5)
        return name; // confirmed without a name
    // Now and then far longer than the label that shows it.
    const int length = kind < 20 ? std::uniform_int_distribution<int>(200, 600)(random)
                                 : std::uniform_int_distribution<int>(1, 24)(random);
    while (name.size() < length)
        name += pieces[piece(random)];
    return name;
}
