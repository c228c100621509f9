#include "store/conversions.h"

#include <optional>

#include "store/errors.h"

namespace kestrune {
namespace {

constexpr std::int64_t kIntMax = 2147483647;
constexpr int kMaxHexDigits = 8;

// Hex digits after the prefix; leading zeros do not count towards the 8.
std::optional<std::int32_t> ParseHex(QStringView digits) {
    if (digits.isEmpty()) return std::nullopt;
    std::uint32_t pattern = 0;
    int significant = 0;
    for (QChar c : digits) {
        const int digit = DigitValue(c.unicode(), 16);
        if (digit < 0) return std::nullopt;
        if (significant == 0 && digit == 0) continue;
        if (++significant > kMaxHexDigits) return std::nullopt;
        pattern = pattern << 4 | static_cast<std::uint32_t>(digit);
    }
    return static_cast<std::int32_t>(pattern);
}

std::optional<std::int32_t> ParseDecimal(QStringView text) {
    bool negative = false;
    if (!text.isEmpty() && (text.front() == u'+' || text.front() == u'-')) {
        negative = text.front() == u'-';
        text = text.sliced(1);
    }
    if (text.isEmpty()) return std::nullopt;
    const std::int64_t limit = negative ? kIntMax + 1 : kIntMax;
    std::int64_t magnitude = 0;
    for (QChar c : text) {
        if (DigitValue(c.unicode(), 10) < 0) return std::nullopt;
        magnitude = magnitude * 10 + (c.unicode() - u'0');
        if (magnitude > limit) return std::nullopt;
    }
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

// The longest prefix goes first so that "0x1F" is hex, not a decimal 0.
std::optional<QStringView> AfterHexPrefix(QStringView text) {
    for (const char16_t* prefix : {u"0x", u"0X", u"$", u"x", u"X"}) {
        if (text.startsWith(QStringView(prefix))) return text.sliced(QStringView(prefix).size());
    }
    return std::nullopt;
}

char16_t AsciiLower(char16_t c) { return c >= u'A' && c <= u'Z' ? c - u'A' + u'a' : c; }

// Colour names match without regard to the case of ASCII letters only: other
// letters must be the same, so no Unicode case folding (a Kelvin sign is not a "k").
bool EqualsIgnoringAsciiCase(QStringView text, const char* name) {
    qsizetype i = 0;
    for (; name[i] != '\0'; ++i) {
        if (i == text.size()) return false;
        if (AsciiLower(text[i].unicode()) != AsciiLower(static_cast<unsigned char>(name[i]))) {
            return false;
        }
    }
    return i == text.size();
}

}  // namespace

int DigitValue(char16_t c, int base) {
    const int value = c >= u'0' && c <= u'9'   ? c - u'0'
                      : c >= u'a' && c <= u'f' ? c - u'a' + 10
                      : c >= u'A' && c <= u'F' ? c - u'A' + 10
                                               : base;
    return value < base ? value : -1;
}

std::int32_t TextToInt(const QString& text) {
    QStringView rest(text);
    while (!rest.isEmpty() && rest.front() == u' ') rest = rest.sliced(1);
    const std::optional<QStringView> hexDigits = AfterHexPrefix(rest);
    const std::optional<std::int32_t> value = hexDigits ? ParseHex(*hexDigits) : ParseDecimal(rest);
    if (!value) throw ConversionError(text);
    return *value;
}

QString IntToText(std::int32_t value) { return QString::number(value); }

QString ColorToText(std::uint32_t color) {
    for (const ColorName& entry : ColorNames) {
        if (entry.value == color) return QString::fromLatin1(entry.name);
    }
    return QStringLiteral("0x") +
           QString::number(color, 16).rightJustified(kMaxHexDigits, u'0').toUpper();
}

std::uint32_t TextToColor(const QString& text) {
    for (const ColorName& entry : ColorNames) {
        if (EqualsIgnoringAsciiCase(text, entry.name)) return entry.value;
    }
    return static_cast<std::uint32_t>(TextToInt(text));
}

}  // namespace kestrune
