#include "store/ini_text.h"

#include <QMap>
#include <QStringDecoder>
#include <QStringList>
#include <algorithm>
#include <string_view>
#include <utility>

#include "store/conversions.h"

// The rules are QSettings' own (qsettings.cpp, Qt 6.4): how the text splits
// into lines and sections and how keys and values are escaped. Reading follows
// them to the letter, odd corners included, as a hand-edited or damaged file
// must keep whatever QSettings found in it.

namespace kestrune {
namespace {

// Escapes of one letter after a backslash, and what they stand for.
constexpr std::string_view kEscapeLetters = "abfnrtv\"?'\\";
constexpr std::string_view kEscapedChars = "\a\b\f\n\r\t\v\"?'\\";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsBreak(char c) { return c == '\n' || c == '\r'; }
// "\r\n" and "\n\r" are one line break.
bool IsBreakPair(char first, char second) {
    return first != second && IsBreak(first) && IsBreak(second);
}

// The next line from pos, which it moves past the line, and in it the first '='
// outside quotes (-1: none). Line breaks inside quotes or after a backslash do
// not end a line; a ';' starts a comment line at its start and ends the line
// elsewhere outside quotes. False at the end.
bool NextLine(QByteArrayView data, qsizetype& pos, QByteArrayView& line, qsizetype& equals) {
    qsizetype start = pos, i = pos;
    while (start < data.size() && (IsBlank(data[start]) || IsBreak(data[start]))) i = ++start;
    bool inQuotes = false;
    for (equals = -1; i < data.size();) {
        const char c = data[i++];
        if (c == ';' && i == start + 1) {
            while (i < data.size() && !IsBreak(data[i])) ++i;
            while (i < data.size() && (IsBlank(data[i]) || IsBreak(data[i]))) ++i;
            start = i;
        } else if ((IsBreak(c) || c == ';') && !inQuotes) {
            --i;
            break;
        } else if (c == '=' && !inQuotes && equals < 0) {
            equals = i - 1 - start;
        } else if (c == '\\' && i < data.size()) {
            i += i + 1 < data.size() && IsBreakPair(data[i], data[i + 1]) ? 2 : 1;
        } else if (c == '"') {
            inQuotes = !inQuotes;
        }
    }
    pos = i;
    line = data.sliced(start, i - start);
    return i > start;
}

// "%XX" and "%UXXXX" stand for a character, '\' for '/'.
QString UnescapedKey(QByteArrayView key) {
    const QString text = QString::fromUtf8(key);
    QString result;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype digits = i + 1 < text.size() && text[i + 1] == u'U' ? 4 : 2;
        const qsizetype first = i + 1 + digits / 4;
        bool ok = false;
        if (text[i] == u'%' && first + digits <= text.size()) {
            const ushort code = QStringView(text).sliced(first, digits).toUShort(&ok, 16);
            if (ok) result += QChar(code);
        }
        if (!ok) result += text[i] == u'\\' ? QChar(u'/') : text[i];
        i = ok ? first + digits : i + 1;
    }
    return result;
}

// Undoes a value's escapes and quotes; a ',' outside quotes makes it a list,
// and then the result is true and items holds it.
bool Unescape(QByteArrayView raw, QString& text, QStringList& items) {
    // A U+FEFF is a character of the value here: the file's byte order mark
    // is gone before this.
    QStringDecoder fromUtf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    bool isList = false, inQuotes = false, quoted = false;
    qsizetype i = 0;
    qsizetype keep = 0;  // blanks before here were escaped or quoted: they stay
    const auto skipBlanks = [&] {
        while (i < raw.size() && IsBlank(raw[i])) ++i;
        keep = text.size();
    };
    const auto chopBlanks = [&] {
        while (!quoted && text.size() > keep && IsBlank(text.back().toLatin1())) text.chop(1);
    };
    const auto end = [&] {
        if (isList) items.append(text);
        return isList;
    };
    for (skipBlanks(); i < raw.size();) {
        const char c = raw[i++];
        if (c == '\\') {
            if (i == raw.size()) return end();
            const char letter = raw[i++];
            const int base = letter == 'x' ? 16 : 8;
            if (const size_t k = kEscapeLetters.find(letter); k != std::string_view::npos) {
                text += QLatin1Char(kEscapedChars[k]);
            } else if (letter == 'x' && i == raw.size()) {
                return end();
            } else if (DigitValue(base == 16 ? raw[i] : letter, base) >= 0) {
                char16_t code = base == 8 ? letter - '0' : 0;
                for (int digit; i < raw.size() && (digit = DigitValue(raw[i], base)) >= 0; ++i) {
                    code = static_cast<char16_t>(code * base + digit);
                }
                text += QChar(code);
                if (i == raw.size()) return end();
            } else if (i < raw.size() && IsBreakPair(letter, raw[i])) {
                ++i;  // a line continued
            }
            keep = text.size();
        } else if (c == '"') {
            quoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes) skipBlanks();
        } else if (c == ',' && !inQuotes) {
            chopBlanks();
            isList = true;
            items.append(std::exchange(text, QString()));
            quoted = false;
            skipBlanks();
        } else {
            qsizetype stop = i;
            while (stop < raw.size() &&
                   std::string_view("\\\",").find(raw[stop]) == std::string_view::npos)
                ++stop;
            text += fromUtf8(raw.sliced(i - 1, stop - i + 1));
            i = stop;
        }
    }
    chopBlanks();
    return end();
}

// The text in INI form, quoted where QSettings would quote it.
QByteArray Escaped(const QString& text) {
    QByteArray result;
    bool needsQuotes = false;
    bool afterNumberEscape = false;  // a hex digit here would join the escape
    for (const QChar qc : text) {
        const char16_t c = qc.unicode();
        needsQuotes = needsQuotes || c == u';' || c == u',' || c == u'=';
        const size_t k = c < 0x80 && c != u'?' && c != u'\'' ? kEscapedChars.find(char(c))
                                                             : std::string_view::npos;
        // A lone surrogate has no UTF-8; a pair comes back whole as two escapes.
        // A U+FEFF after an escape would start a run of UTF-8 that a reader
        // decoding it apart takes for a byte order mark, and drops.
        const bool numberEscape =
            k == std::string_view::npos && (c <= 0x1F || qc.isSurrogate() || c == 0xFEFF ||
                                            (afterNumberEscape && DigitValue(c, 16) >= 0));
        if (k != std::string_view::npos) {
            result += '\\' + QByteArray(1, kEscapeLetters[k]);
        } else if (numberEscape) {
            result += c == 0 ? QByteArray("\\0") : "\\x" + QByteArray::number(c, 16);
        } else {
            result += QStringView(&qc, 1).toUtf8();
        }
        afterNumberEscape = numberEscape;
    }
    if (needsQuotes || result.startsWith(' ') || result.endsWith(' ')) return '"' + result + '"';
    return result;
}

// Letters, digits, '_', '-' and '.' stand for themselves, '/' is '\'.
QByteArray EscapedKey(const QString& key) {
    QByteArray result;
    for (const QChar qc : key) {
        const char16_t c = qc.unicode();
        const int digits = c <= 0xFF ? 2 : 4;
        if (c == u'/') {
            result += '\\';
        } else if ((c < 0x80 && qc.isLetterOrNumber()) || c == u'_' || c == u'-' || c == u'.') {
            result += char(c);
        } else {
            result += (digits == 2 ? "%" : "%U") +
                      QByteArray::number(c, 16).toUpper().rightJustified(digits, '0');
        }
    }
    return result;
}

// Whether QSettings reads the text as a value of another type than a string.
bool IsTyped(const QString& text) {
    const qsizetype open = text.indexOf(u'(');
    if (!text.startsWith(u'@') || !text.endsWith(u')') || open < 0) return false;
    const QStringView type = QStringView(text).first(open);
    // Its arguments end at each blank and ')'.
    const qsizetype arguments = text.sliced(open).count(u' ') + text.sliced(open).count(u')');
    return type == u"@ByteArray" || type == u"@Variant" || type == u"@DateTime" ||
           text == u"@Invalid()" || (type == u"@Rect" && arguments == 4) ||
           ((type == u"@Size" || type == u"@Point") && arguments == 2);
}

QVariant ValueOf(QByteArrayView raw) {
    QString text;
    QStringList items;
    if (Unescape(raw, text, items)) {
        QByteArray list = Escaped(items.takeFirst());
        for (const QString& item : items) list += ", " + Escaped(item);
        return list;
    }
    if (text.startsWith(u"@String(") && text.endsWith(u')')) return text.sliced(8).chopped(1);
    if (IsTyped(text)) return Escaped(text);
    return text.startsWith(u"@@") ? text.sliced(1) : text;
}

// "[General]" holds keys of no group, "[%General]" the group "General".
QString SectionPrefix(QByteArrayView name) {
    if (name.compare("general", Qt::CaseInsensitive) == 0) return QString();
    const bool escaped = name.compare("%general", Qt::CaseInsensitive) == 0;
    return (escaped ? QString::fromLatin1(name.sliced(1)) : UnescapedKey(name)) + u'/';
}

}  // namespace

QVariantMap ParseIniText(const QByteArray& text) {
    QByteArrayView data(text);
    if (data.startsWith("\xef\xbb\xbf")) data = data.sliced(3);
    // Each section's lines from all the places it appears; QSettings parses
    // the sections in the order of their names, so a later one wins a key.
    QMap<QString, QByteArray> sections;
    QString section;
    qsizetype sectionStart = 0, pos = 0, equals = -1;
    const auto endSection = [&](qsizetype end) {
        QByteArray& lines = sections[section];
        if (!lines.isEmpty()) lines += '\n';
        lines += data.sliced(sectionStart, end - sectionStart);
    };
    QByteArrayView line;
    while (NextLine(data, pos, line, equals)) {
        if (!line.startsWith('[')) continue;
        endSection(line.data() - data.data());
        const qsizetype close = line.indexOf(']');
        section = SectionPrefix(line.first(close < 0 ? line.size() : close).sliced(1).trimmed());
        sectionStart = pos;
    }
    endSection(data.size());

    QVariantMap values;
    for (auto it = sections.cbegin(); it != sections.cend(); ++it) {
        for (pos = 0; NextLine(*it, pos, line, equals);) {
            if (equals < 0) continue;
            // Keys as QSettings gives them to its callers: without stray slashes.
            const QString key = (it.key() + UnescapedKey(line.first(equals).trimmed()))
                                    .split(u'/', Qt::SkipEmptyParts)
                                    .join(u'/');
            if (!key.isEmpty()) values.insert(key, ValueOf(line.sliced(equals + 1)));
        }
    }
    return values;
}

QByteArray IniText(const QVariantMap& values) {
    // As QSettings lays it out: a section for each first part of the keys, in
    // the order of their names, "[General]" holding keys of one part.
    QMap<QString, QByteArray> sections;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const qsizetype slash = it.key().indexOf(u'/');
        const QString text = it->typeId() == QMetaType::QString ? it->toString() : QString();
        sections[it.key().first(std::max<qsizetype>(slash, 0))] +=
            EscapedKey(it.key().sliced(slash + 1)) + '=' +
            (it->typeId() != QMetaType::QString
                 ? it->toByteArray()
                 : Escaped(text.startsWith(u'@') ? u'@' + text : text)) +
            '\n';
    }
    QByteArray text;
    for (auto it = sections.cbegin(); it != sections.cend(); ++it) {
        const QByteArray name = it.key().isEmpty() ? "General" : EscapedKey(it.key());
        const bool mistakable =
            !it.key().isEmpty() && name.compare("general", Qt::CaseInsensitive) == 0;
        text += (text.isEmpty() ? "[" : "\n[") + (mistakable ? '%' + name : name) + "]\n" + *it;
    }
    return text;
}

}  // namespace kestrune
