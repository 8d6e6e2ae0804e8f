#include "IniValueText.h"

#include <QStringList>

#include <string>

namespace {

bool IsHexDigit(char16_t ch) {
    return (ch >= u'0' && ch <= u'9') || (ch >= u'a' && ch <= u'f') || (ch >= u'A' && ch <= u'F');
}

// How QSettings marks a string so that it reads back as a string: a NUL
// inside needs the @String() wrapper, a leading '@' is doubled.
QString Marked(const QString& text) {
    if (text.contains(QChar(u'\0')))
        return QStringLiteral("@String(") + text + QLatin1Char(')');
    if (text.startsWith(QLatin1Char('@')))
        return QLatin1Char('@') + text;
    return text;
}

// QSettings' escaping of one string: C-like escapes for control
// characters, quotes and backslashes; UTF-8 for the rest; a hex escape
// after \0 or \x.. for a following hex digit, so that it is not read as
// part of the escape; double quotes around the whole when it holds ';',
// ',' or '=' or starts or ends with a blank.
void AppendEscaped(const QString& text, QByteArray& out) {
    // Built in a plain buffer: appending to a QByteArray piece by piece
    // costs more than the escaping itself on a long name.
    std::string buffer;
    buffer.reserve(size_t(text.size()) * 2 + 2);
    bool needsQuotes = false;
    bool escapeNextIfHex = false;
    // Characters written as they are go out together, encoded at once, so
    // that surrogate pairs stay whole.
    qsizetype plainFrom = 0;
    auto flushPlain = [&](qsizetype upTo) {
        if (upTo > plainFrom) {
            const QByteArray utf8 = QStringView(text).sliced(plainFrom, upTo - plainFrom).toUtf8();
            buffer.append(utf8.constData(), size_t(utf8.size()));
        }
        plainFrom = upTo + 1;
    };
    auto appendHex = [&](char16_t ch) {
        static constexpr char kDigits[] = "0123456789abcdef";
        buffer += "\\x";
        bool started = false;
        for (int shift = 12; shift >= 0; shift -= 4) {
            const int digit = (ch >> shift) & 0xF;
            if (digit != 0 || started || shift == 0) {
                buffer += kDigits[digit];
                started = true;
            }
        }
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t ch = text[i].unicode();
        if (ch == u';' || ch == u',' || ch == u'=')
            needsQuotes = true;
        if (escapeNextIfHex && IsHexDigit(ch)) {
            flushPlain(i);
            appendHex(ch);
            continue;
        }
        escapeNextIfHex = false;
        if (ch > 0x1F && ch != u'"' && ch != u'\\')
            continue;
        flushPlain(i);
        switch (ch) {
        case u'\0': buffer += "\\0"; escapeNextIfHex = true; break;
        case u'\a': buffer += "\\a"; break;
        case u'\b': buffer += "\\b"; break;
        case u'\f': buffer += "\\f"; break;
        case u'\n': buffer += "\\n"; break;
        case u'\r': buffer += "\\r"; break;
        case u'\t': buffer += "\\t"; break;
        case u'\v': buffer += "\\v"; break;
        case u'"':
        case u'\\':
            buffer += '\\';
            buffer += static_cast<char>(ch);
            break;
        default: // the other control characters
            appendHex(ch);
            escapeNextIfHex = true;
        }
    }
    flushPlain(text.size());
    const bool quoted = needsQuotes || (!buffer.empty() && (buffer.front() == ' ' || buffer.back() == ' '));
    if (quoted)
        out += '"';
    out.append(buffer.data(), qsizetype(buffer.size()));
    if (quoted)
        out += '"';
}

} // namespace

std::optional<QByteArray> IniValueText(const QVariant& value) {
    QByteArray text;
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
        // As the writers set them; QSettings keeps them typed in its cache
        // of the file until the file changes.
        return QByteArray::number(value.toLongLong());
    case QMetaType::QString: {
        const QString string = value.toString();
        // A lone surrogate cannot be written as UTF-8: it would not read
        // back as it is.
        if (QString::fromUtf8(string.toUtf8()) != string)
            return std::nullopt;
        AppendEscaped(Marked(string), text);
        return text;
    }
    case QMetaType::QStringList: {
        const QStringList list = value.toStringList();
        if (list.isEmpty())
            return std::nullopt;
        for (qsizetype i = 0; i < list.size(); ++i) {
            if (i > 0)
                text += ", ";
            if (QString::fromUtf8(list[i].toUtf8()) != list[i])
                return std::nullopt;
            AppendEscaped(Marked(list[i]), text);
        }
        return text;
    }
    default:
        return std::nullopt;
    }
}

namespace {

// C-like escapes that stand for one character.
char SimpleEscape(char code) {
    switch (code) {
    case 'a': return '\a';
    case 'b': return '\b';
    case 'f': return '\f';
    case 'n': return '\n';
    case 'r': return '\r';
    case 't': return '\t';
    case 'v': return '\v';
    case '"':
    case '?':
    case '\'':
    case '\\': return code;
    default: return 0;
    }
}

int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// The undoing of AppendEscaped, with QSettings' reading rules: quotes may
// surround any part, blanks around unquoted parts are dropped, and commas
// outside quotes separate the items of a list.
struct Unescaped {
    QString text;
    QStringList items;
    bool isList = false;
};

Unescaped Unescape(const QByteArray& in) {
    Unescaped out;
    out.text.reserve(in.size());
    const qsizetype size = in.size();
    qsizetype i = 0;
    bool inQuotes = false;
    bool quoted = false;  // the current item had quotes: its blanks stay
    qsizetype keep = 0;   // blanks before this index of text are never dropped
    auto skipBlanks = [&] {
        while (i < size && IsBlank(in[i]))
            ++i;
        keep = out.text.size();
    };
    auto chopBlanks = [&] {
        if (quoted)
            return;
        qsizetype end = out.text.size();
        while (end > keep && (out.text[end - 1] == u' ' || out.text[end - 1] == u'\t'))
            --end;
        out.text.truncate(end);
    };
    skipBlanks();
    while (i < size) {
        const char c = in[i];
        if (c == '\\') {
            if (++i >= size)
                break;
            const char code = in[i++];
            if (const char simple = SimpleEscape(code)) {
                out.text += QLatin1Char(simple);
            } else if ((code == 'x' && i < size && HexValue(in[i]) >= 0) || (code >= '0' && code <= '7')) {
                const int base = code == 'x' ? 16 : 8;
                char32_t value = code == 'x' ? 0 : char32_t(code - '0');
                for (int digit; i < size && (digit = HexValue(in[i])) >= 0 && digit < base; ++i)
                    value = value * base + char32_t(digit);
                out.text += QChar(char16_t(value));
            }
            // Any other character after a backslash is dropped.
            keep = out.text.size();
        } else if (c == '"') {
            ++i;
            quoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes)
                skipBlanks();
        } else if (c == ',' && !inQuotes) {
            chopBlanks();
            out.isList = true;
            out.items.append(out.text);
            out.text.clear();
            quoted = false;
            ++i;
            skipBlanks();
        } else {
            qsizetype end = i + 1;
            while (end < size && in[end] != '\\' && in[end] != '"' && in[end] != ',')
                ++end;
            out.text += QString::fromUtf8(in.constData() + i, end - i);
            i = end;
        }
        if (i >= size)
            chopBlanks();
    }
    if (out.isList)
        out.items.append(out.text);
    return out;
}

// The marks of Marked() taken off; nothing for the typed forms.
std::optional<QString> Unmarked(const QString& text) {
    if (!text.startsWith(QLatin1Char('@')))
        return text;
    if (text.startsWith(QLatin1String("@@")))
        return text.mid(1);
    if (text.startsWith(QLatin1String("@String(")) && text.endsWith(QLatin1Char(')')))
        return text.mid(8, text.size() - 9);
    for (const char* typed : {"@ByteArray(", "@Variant(", "@DateTime(", "@Rect(", "@Size(", "@Point("})
        if (text.startsWith(QLatin1String(typed)) && text.endsWith(QLatin1Char(')')))
            return std::nullopt;
    if (text == QLatin1String("@Invalid()"))
        return std::nullopt;
    return text;
}

} // namespace

std::optional<QVariant> ReadIniValue(const QByteArray& text) {
    const Unescaped unescaped = Unescape(text);
    if (!unescaped.isList) {
        const auto string = Unmarked(unescaped.text);
        return string ? std::optional<QVariant>(*string) : std::nullopt;
    }
    QStringList list;
    for (const QString& item : unescaped.items) {
        const auto string = Unmarked(item);
        if (!string)
            return std::nullopt;
        list.append(*string);
    }
    return QVariant(list);
}
