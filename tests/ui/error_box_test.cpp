#include "ui/error_box.h"

#include <gtest/gtest.h>

#include <QString>

namespace kestrune {
namespace {

// A "." is added only when the message's last character sorts after ".".
TEST(ErrorBoxText, DotOnlyAfterCharactersAboveTheDot) {
    const std::pair<const char*, const char*> cases[] = {
        {"'abc' is not a valid integer value", "'abc' is not a valid integer value."},
        {"Failed to set data for 'back'", "Failed to set data for 'back'"},  // ' sorts before .
        {"Invalid data type for 'text'", "Invalid data type for 'text'"},
        {"ends in a dot.", "ends in a dot."},
        {"ends in a slash/", "ends in a slash/."},
        {"ends in a blank ", "ends in a blank "},
        {"", ""},
    };
    for (const auto& [message, shown] : cases)
        EXPECT_EQ(ErrorBoxText(QString::fromUtf8(message)), QString::fromUtf8(shown)) << message;
}

}  // namespace
}  // namespace kestrune
