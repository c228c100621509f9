#pragma once

#include <QString>
#include <cstdint>

#include "store/color_names.h"

namespace kestrune {

// The text forms of every stored or typed number and colour.

// Reads a signed 32-bit number. Accepted: leading spaces (not tabs), then
// either an optional sign and decimal digits within the 32-bit range, or
// hexadecimal digits after "$", "x", "X", "0x" or "0X" with no sign and at most
// 8 significant digits, read as a 32-bit pattern ("$FFFFFFFF" is -1).
// Anything else throws ConversionError.
std::int32_t TextToInt(const QString& text);

// The value of an ASCII digit in this base (up to 16, letters in either
// case), else -1.
int DigitValue(char16_t c, int base);

// Plain decimal, "-" for negatives.
QString IntToText(std::int32_t value);

// The first name in ColorNames with this value, else "0x" and 8 upper-case hex
// digits (blue first).
QString ColorToText(std::uint32_t color);

// The value of the name in ColorNames that equals the text up to the case of
// ASCII letters (no blanks trimmed), else TextToInt of the text.
std::uint32_t TextToColor(const QString& text);

}  // namespace kestrune
