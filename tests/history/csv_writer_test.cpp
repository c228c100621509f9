// The export's CSV as the spreadsheets of each region read it: the separator
// and decimal point that go with a locale, and the fields that must be quoted.
#include "history/csv_writer.h"

#include <gtest/gtest.h>

#include <QBuffer>

namespace kestrune::history {
namespace {

struct RegionCase {
    const char* locale;
    QChar separator;
    const char* decimal;  // -0.25 with four decimals
};

class CsvStyleTest : public ::testing::TestWithParam<RegionCase> {};

TEST_P(CsvStyleTest, FollowsTheRegionsSpreadsheets) {
    const RegionCase& region = GetParam();
    const CsvStyle style = CsvStyle::For(QLocale(QString::fromLatin1(region.locale)));
    EXPECT_EQ(style.separator, region.separator);
    EXPECT_EQ(style.Decimal(-0.25, 4), QString::fromLatin1(region.decimal));
}

INSTANTIATE_TEST_SUITE_P(Regions, CsvStyleTest,
                         ::testing::Values(RegionCase{"C", u',', "-0.2500"},
                                           RegionCase{"en_US", u',', "-0.2500"},
                                           RegionCase{"en_GB", u',', "-0.2500"},
                                           RegionCase{"de_DE", u';', "-0,2500"},
                                           RegionCase{"ru_RU", u';', "-0,2500"},
                                           RegionCase{"uk_UA", u';', "-0,2500"},
                                           RegionCase{"pl_PL", u';', "-0,2500"},
                                           RegionCase{"cs_CZ", u';', "-0,2500"}));

// Large numbers carry no group separators, which a spreadsheet would take for
// a decimal point or a field separator.
TEST(CsvStyle, WritesNoGroupSeparators) {
    EXPECT_EQ(CsvStyle::For(QLocale(QStringLiteral("de_DE"))).Decimal(1234567.5, 1), "1234567,5");
    EXPECT_EQ(CsvStyle::For(QLocale(QStringLiteral("en_US"))).Decimal(1234567.5, 1), "1234567.5");
}

TEST(CsvWriter, QuotesWhatEitherSeparatorOrALineWouldSplit) {
    const struct {
        QString text, field;
    } cases[] = {
        {"Ann", "Ann"},
        {"Ann, Bob", "\"Ann, Bob\""},
        {"Ann; Bob", "\"Ann; Bob\""},
        {"Ann \"Ace\"", "\"Ann \"\"Ace\"\"\""},
        {"two\r\nlines", "\"two\r\nlines\""},
        {"0,5", "\"0,5\""},
        {"Петров ♠", "Петров ♠"},
    };
    for (const auto& each : cases) EXPECT_EQ(CsvWriter::Field(each.text), each.field);
}

TEST(CsvWriter, WritesRowsWithItsSeparatorAndCrLf) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    CsvWriter writer(buffer, u';');
    ASSERT_TRUE(writer.Row({"hand", "cost"}));
    ASSERT_TRUE(writer.Row({"1", "0,5"}));
    EXPECT_EQ(buffer.data(), QByteArray("hand;cost\r\n1;\"0,5\"\r\n"));
}

}  // namespace
}  // namespace kestrune::history
