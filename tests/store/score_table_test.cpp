#include "store/score_table.h"

#include <gtest/gtest.h>

#include <QFile>
#include <string>
#include <vector>

#include "file_size_limit.h"
#include "store/errors.h"
#include "store/settings_store.h"
#include "store_fixture.h"

namespace kestrune {
namespace {

class ScoreTableTest : public StoreTest {
protected:
    void StoreTable(const ScoreRows& rows) const {
        QList<NamedText> values;
        for (int place = 1; place <= kScorePlaces; ++place) {
            values.append({ScoreValueName(place), rows[place - 1].score});
            values.append({NameValueName(place), rows[place - 1].name});
        }
        StoreValues(values);
    }

    ScoreRows Table() const {
        const std::optional<ScoreRows> rows = ReadScoreRows();
        EXPECT_TRUE(rows);
        return rows.value_or(ScoreRows{});
    }

    // Records and returns the error message, or "" when recording went through.
    static std::string Record(std::int32_t score, const QString& name) {
        try {
            RecordScore(score, name);
        } catch (const std::runtime_error& error) {
            return error.what();
        }
        return "";
    }
};

std::string Describe(const ScoreRows& rows) {
    std::string text;
    for (const ScoreRow& row : rows) {
        text += row.score.toStdString() + " " + row.name.toStdString() + "; ";
    }
    return text;
}

const ScoreRows kDefaultTable = {{{"Player", "100"},
                                  {"Player", "100"},
                                  {"Player", "100"},
                                  {"Player", "100"},
                                  {"Player", "100"},
                                  {"Player", "100"}}};

// The insertion rule: an equal score goes above, places below move down as stored
// texts, the old sixth drops out, and a score under the sixth is not recorded.
TEST_F(ScoreTableTest, RecordPutsTheScoreInItsPlace) {
    struct Case {
        const char* what;
        ScoreRows table;
        std::int32_t score;
        ScoreRows expected;
    };
    const Case cases[] = {
        {"equal to all goes first",
         kDefaultTable,
         100,
         {{{"New", "100"},
           {"Player", "100"},
           {"Player", "100"},
           {"Player", "100"},
           {"Player", "100"},
           {"Player", "100"}}}},
        {"under the sixth is not recorded", kDefaultTable, 99, kDefaultTable},
        {"zero against the defaults", kDefaultTable, 0, kDefaultTable},
        {"250 into the middle",
         {{{"A", "300"}, {"B", "200"}, {"C", "150"}, {"D", "100"}, {"E", "100"}, {"F", "100"}}},
         250,
         {{{"A", "300"}, {"New", "250"}, {"B", "200"}, {"C", "150"}, {"D", "100"}, {"E", "100"}}}},
        {"into the last place",
         {{{"A", "500"}, {"B", "400"}, {"C", "300"}, {"D", "200"}, {"E", "150"}, {"F", "100"}}},
         120,
         {{{"A", "500"}, {"B", "400"}, {"C", "300"}, {"D", "200"}, {"E", "150"}, {"New", "120"}}}},
        {"equal to the sixth only",
         {{{"A", "500"}, {"B", "400"}, {"C", "300"}, {"D", "200"}, {"E", "150"}, {"F", "100"}}},
         100,
         {{{"A", "500"}, {"B", "400"}, {"C", "300"}, {"D", "200"}, {"E", "150"}, {"New", "100"}}}},
        {"above everything",
         {{{"A", "500"}, {"B", "400"}, {"C", "300"}, {"D", "200"}, {"E", "150"}, {"F", "100"}}},
         1000,
         {{{"New", "1000"}, {"A", "500"}, {"B", "400"}, {"C", "300"}, {"D", "200"}, {"E", "150"}}}},
        {"texts are compared as numbers and copied as stored",
         {{{"A", "+500"}, {"B", " 400"}, {"C", "$12C"}, {"D", "0200"}, {"E", "150"}, {"F", "100"}}},
         250,
         {{{"A", "+500"},
           {"B", " 400"},
           {"C", "$12C"},
           {"New", "250"},
           {"D", "0200"},
           {"E", "150"}}}},
        {"a bad score that is only copied does no harm",
         {{{"A", "300"}, {"B", "200"}, {"C", "x"}, {"D", "100"}, {"E", "100"}, {"F", "100"}}},
         400,
         {{{"New", "400"}, {"A", "300"}, {"B", "200"}, {"C", "x"}, {"D", "100"}, {"E", "100"}}}},
        {"negative scores",
         {{{"A", "50"}, {"B", "40"}, {"C", "30"}, {"D", "20"}, {"E", "10"}, {"F", "-10"}}},
         -5,
         {{{"A", "50"}, {"B", "40"}, {"C", "30"}, {"D", "20"}, {"E", "10"}, {"New", "-5"}}}},
    };
    for (const Case& c : cases) {
        StoreTable(c.table);
        EXPECT_EQ(Record(c.score, "New"), "") << c.what;
        EXPECT_EQ(Describe(Table()), Describe(c.expected)) << c.what;
    }
}

// The same player can hold several places.
TEST_F(ScoreTableTest, NamesMayRepeat) {
    StoreTable(kDefaultTable);
    RecordScore(300, "Ann");
    RecordScore(200, "Ann");
    const ScoreRows table = Table();
    EXPECT_EQ(table[0].name, "Ann");
    EXPECT_EQ(table[1].name, "Ann");
    EXPECT_EQ(table[1].score, "200");
    EXPECT_EQ(table[2].name, "Player");
}

// A stored score that must be read as a number and is not one stops recording before
// anything is written.
TEST_F(ScoreTableTest, BadStoredScoreLeavesTheTableAlone) {
    struct Case {
        int badPlace;
        std::int32_t score;
    };
    for (const Case& c : {Case{6, 500}, Case{3, 150}}) {
        ScoreRows table = {
            {{"A", "300"}, {"B", "200"}, {"C", "150"}, {"D", "100"}, {"E", "90"}, {"F", "80"}}};
        table[c.badPlace - 1].score = "abc";
        StoreTable(table);
        const QByteArray before = ReadIniFile();
        EXPECT_EQ(Record(c.score, "New"), "'abc' is not a valid integer value");
        EXPECT_EQ(ReadIniFile(), before);
    }
}

// A name that is not a plain string fails to move with the store error; nothing is written.
TEST_F(ScoreTableTest, ListTypedNameLeavesTheTableAlone) {
    WriteIniFile(
        "[Software]\n"
        "21\\1score=100\n21\\1name=A\n21\\2score=100\n21\\2name=B\n21\\3score=100\n21\\3name=C\n"
        "21\\4score=100\n21\\4name=D\n21\\5score=100\n21\\5name=\"E\", F\n"
        "21\\6score=100\n21\\6name=G\n");
    const QByteArray before = ReadIniFile();
    EXPECT_EQ(Record(100, "New"), "Invalid data type for '5name'");
    EXPECT_EQ(ReadIniFile(), before);
}

// With no key the sixth score reads as empty text, and recording fails with that message.
TEST_F(ScoreTableTest, MissingKeyIsAConversionError) {
    EXPECT_EQ(Record(100, "New"), "'' is not a valid integer value");
    EXPECT_FALSE(QFile::exists(IniPath()));
    EXPECT_FALSE(ReadScoreRows());
}

// A failed write moves nothing: the table is as it was and the error names the first value.
TEST_F(ScoreTableTest, FailedWriteMovesNothing) {
    StoreTable(
        {{{"A", "300"}, {"B", "200"}, {"C", "150"}, {"D", "100"}, {"E", "90"}, {"F", "80"}}});
    const QByteArray before = ReadIniFile();
    {
        const FileSizeLimit limit(before.size() + 1000);
        EXPECT_EQ(Record(250, QString(8000, u'n')), "Failed to set data for '6score'");
    }
    EXPECT_EQ(ReadIniFile(), before);
    EXPECT_EQ(Record(250, "New"), "");
    EXPECT_EQ(Table()[1].name, "New");
}

// The rows for display are the texts as stored, best first.
TEST_F(ScoreTableTest, ReadScoreRowsGivesTheStoredTexts) {
    StoreTable(
        {{{"Ann", "0300"}, {"Вася", "$C8"}, {"", "150"}, {"D", "100"}, {"E", "90"}, {"F", "80"}}});
    const ScoreRows rows = Table();
    EXPECT_EQ(rows[0].score, "0300");
    EXPECT_EQ(rows[1].name, QString::fromUtf8("Вася"));
    EXPECT_EQ(rows[1].score, "$C8");
    EXPECT_EQ(rows[2].name, "");
    EXPECT_EQ(rows[5].score, "80");
}

}  // namespace
}  // namespace kestrune
