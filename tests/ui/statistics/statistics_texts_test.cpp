// The figures of the Statistics window in English words, with their plural
// forms.
#include "ui/statistics/statistics_texts.h"

#include <gtest/gtest.h>

#include <ctime>

#include "ui/translations.h"

namespace kestrune {
namespace {

using history::CommonMistake;
using history::Move;

class StatisticsTextsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { InstallEnglishPluralForms(); }
};

TEST_F(StatisticsTextsTest, WhereThePlayerLeftTheBestMove) {
    const struct {
        std::optional<CommonMistake> mistake;
        const char* words;
    } cases[] = {
        {CommonMistake{Move::Stop, 14, 17, 23}, "stop on 14–17, 23 times"},
        {CommonMistake{Move::Draw, 18, 19, 2}, "another card on 18–19, 2 times"},
        {CommonMistake{Move::Stop, 17, 17, 1}, "stop on 17, 1 time"},
        {CommonMistake{Move::Draw, 20, 20, 5}, "another card on 20, 5 times"},
        {std::nullopt, "none, every move was the best"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StatisticsTexts::CommonMistake(c.mistake).toStdString(), c.words);
}

// One of each count, and many: the plural forms come from the English forms.
TEST_F(StatisticsTextsTest, CountsTakeTheirPluralForm) {
    history::Lifetime one;
    one.hands = one.won = 1;
    one.decisions = one.bestDecisions = 1;
    EXPECT_EQ(StatisticsTexts::Summary(one).toStdString(),
              "You have played 1 hand. 100.0% of your decisions were the best move.");
    EXPECT_EQ(StatisticsTexts::BestMoveShare(one).toStdString(), "100.0% of 1 decision");
    EXPECT_EQ(StatisticsTexts::Hands(1).toStdString(), "1 hand");
    EXPECT_EQ(StatisticsTexts::Hands(0).toStdString(), "0 hands");

    history::Lifetime many;
    many.hands = 2;
    many.won = 1;
    many.decisions = 3;
    many.bestDecisions = 2;
    EXPECT_EQ(StatisticsTexts::Summary(many).toStdString(),
              "You have played 2 hands. 66.7% of your decisions were the best move.");
    EXPECT_EQ(StatisticsTexts::WinRate(many).toStdString(), "50.0%");
    EXPECT_EQ(StatisticsTexts::BestMoveShare(many).toStdString(), "66.7% of 3 decisions");
}

// A player's name is put in as it is, even one that looks like a marker.
TEST_F(StatisticsTextsTest, GameItemKeepsTheNameAsTyped) {
    history::GameSummary game;
    game.playerName = QStringLiteral("%1 %2");
    game.endMoney = 40;
    game.inPlay = true;
    EXPECT_EQ(StatisticsTexts::GameItem(game).toStdString(), "Current game, %1 %2, 40$");
    game.inPlay = false;
    game.finished = true;
    game.started = QDateTime(QDate(2026, 12, 12), QTime(20, 5));
    game.ended = game.started.addSecs(600);
    const QString item = StatisticsTexts::GameItem(game);
    EXPECT_TRUE(item.endsWith(QLatin1String(", %1 %2, 40$"))) << item.toStdString();
    EXPECT_TRUE(item.contains(QLatin1String("12"))) << item.toStdString();
}

// A game starts at the time the player's clock showed: the same instant is
// listed at 23:05 in Moscow and at 15:05 in New York.
TEST_F(StatisticsTextsTest, GameItemTellsTheStartInLocalTime) {
    const QByteArray savedZone = qgetenv("TZ");
    const QLocale savedLocale;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));  // a 24-hour clock
    history::GameSummary game;
    game.playerName = QStringLiteral("Mila");
    game.endMoney = 120;
    game.finished = true;
    game.started = QDateTime(QDate(2026, 12, 12), QTime(20, 5), Qt::UTC);
    const struct {
        const char* zone;
        QTime local;
    } cases[] = {{"Europe/Moscow", QTime(23, 5)}, {"America/New_York", QTime(15, 5)}};
    for (const auto& c : cases) {
        qputenv("TZ", c.zone);
        tzset();
        const QString item = StatisticsTexts::GameItem(game);
        const QString time = QLocale().toString(c.local, QStringLiteral("HH:mm"));
        EXPECT_TRUE(item.contains(time)) << c.zone << ": " << item.toStdString();
    }
    qputenv("TZ", savedZone);
    tzset();
    QLocale::setDefault(savedLocale);
}

}  // namespace
}  // namespace kestrune
