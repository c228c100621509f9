#include "ui/table_news.h"

#include <gtest/gtest.h>

#include "game/game_state.h"

namespace kestrune {
namespace {

// The window as the labels show it: the table with the given cards, whose
// hand it is, the advisor's line, and the result, money and bet labels.
SpokenTable Window(std::initializer_list<std::int32_t> cards, int points, bool computersHand,
                   const QString& odds, const QString& result, const QString& money,
                   const QString& bet) {
    GameState state;
    int slot = 0;
    for (std::int32_t card : cards) state.cardSlots[slot++] = card;
    state.handTotal = points;
    state.backIndex = 55;
    DisplayItems items;
    items.computersHand = computersHand;
    return SpokenTable::Of(TableWords::Of(state, items, odds), result, "Score:", money, "Bet:",
                           bet);
}

// What a screen reader is told after each change: only what changed, in the
// order a sighted player sees it.
TEST(SpokenTable, TellsWhatChanged) {
    const SpokenTable nothing;
    const SpokenTable dealt = Window({21, 50}, 10, false, "", "", "100$", "10$");
    const SpokenTable third = Window({21, 50, 1}, 21, false, "", "", "100$", "10$");
    const SpokenTable settled = Window({10, 10}, 20, true, "", "You WIN", "110$", "10$");
    const SpokenTable newHand = Window({22, 13}, 13, false, "", "", "110$", "10$");
    const SpokenTable newBet = Window({22, 13}, 13, false, "", "", "110$", "5$");
    const SpokenTable withOdds = Window({22, 13}, 13, false, "Stop: 40% to win", "", "110$", "5$");
    const SpokenTable lowered = Window({}, 0, false, "", "", "3$", "3$");
    struct Case {
        const SpokenTable& before;
        const SpokenTable& now;
        const char* news;
    };
    const Case cases[] = {
        {nothing, dealt,
         "Your hand. Cards: eight of diamonds, jack of spades. Points: 10. Bet: 10$. "
         "Score: 100$."},
        {dealt, third, "ace of clubs. Points: 21."},
        {third, settled,
         "Computer's hand. Cards: ten of clubs, ten of clubs. Points: 20. You WIN. Score: 110$."},
        {settled, newHand, "Your hand. Cards: nine of diamonds, king of clubs. Points: 13."},
        {newHand, newBet, "Bet: 5$. Score: 110$."},
        {newBet, withOdds, "Stop: 40% to win."},
        {withOdds, newBet, ""},  // the line turned off: nothing to say
        {settled, lowered, "Bet: 3$. Score: 3$."},
        {dealt, dealt, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(c.now.NewsSince(c.before).toStdString(), c.news);
}

// Asked where they are, the player hears the whole window.
TEST(SpokenTable, WholeWindow) {
    EXPECT_EQ(Window({10, 10}, 20, true, "Stopping at 18 wins 54%", "You LOSE", "90$", "10$")
                  .Whole()
                  .toStdString(),
              "Computer's hand. Cards: ten of clubs, ten of clubs. Points: 20. Stopping at 18 "
              "wins 54%. Pack: blue sky with white clouds. You LOSE. Score: 90$. Bet: 10$.");
    EXPECT_EQ(Window({}, 0, false, "", "", "0$", "0$").Whole().toStdString(),
              "Table. No cards. Pack: blue sky with white clouds. Score: 0$. Bet: 0$.");
}

}  // namespace
}  // namespace kestrune
