#include "ui/access/table_news.h"

#include <gtest/gtest.h>

#include "game/game_state.h"

namespace kestrune {
namespace {

// The window as the labels show it: the table with the given cards and their
// points, whose hand it is, the advisor's line, the result with the player's
// and the computer's points, the money and the bet.
struct Shown {
    std::initializer_list<std::int32_t> cards;
    int points = 0;
    bool computersHand = false;
    QString odds;
    QString result;
    QString playerPoints;
    QString money = "100$";
    QString bet = "10$";
};

SpokenTable Window(const Shown& shown) {
    GameState state;
    int slot = 0;
    for (std::int32_t card : shown.cards) state.cardSlots[slot++] = card;
    state.handTotal = shown.points;
    state.backIndex = 55;
    DisplayItems items;
    items.computersHand = shown.computersHand;
    const QString computerPoints = shown.computersHand ? QString::number(shown.points) : "";
    return SpokenTable::Of(TableWords::Of(state, items, shown.odds), shown.result,
                           shown.playerPoints, computerPoints, "Score:", shown.money, "Bet:",
                           shown.bet);
}

// What a screen reader is told after each change: only what changed, in the
// order a sighted player sees it, each fact once.
TEST(SpokenTable, TellsWhatChanged) {
    const SpokenTable nothing;
    const SpokenTable dealt = Window({{21, 50}, 10, false, "", "", ""});
    const SpokenTable third = Window({{21, 50, 1}, 21, false, "", "", ""});
    const SpokenTable settled =
        Window({{10, 10}, 20, true, "", "You WIN", "21", "110$"});
    const SpokenTable newHand = Window({{22, 13}, 13, false, "", "", "", "110$"});
    const SpokenTable newBet = Window({{22, 13}, 13, false, "", "", "", "110$", "5$"});
    const SpokenTable withOdds =
        Window({{22, 13}, 13, false, "Stop: 40% to win", "", "", "110$", "5$"});
    const SpokenTable lowered = Window({{}, 0, false, "", "", "", "3$", "3$"});
    struct Case {
        const SpokenTable& before;
        const SpokenTable& now;
        const char* news;
    };
    const Case cases[] = {
        // The first hand: the bet was just typed, and every game starts at 100$.
        {nothing, dealt, "Your hand: eight of diamonds, jack of spades. Points: 10."},
        {dealt, third, "ace of clubs. Points: 21."},
        // The computer's points are told once, against the player's.
        {third, settled,
         "Computer's hand: ten of clubs, ten of clubs. You WIN, 21 to 20. Score: 110$."},
        {settled, newHand, "Your hand: nine of diamonds, king of clubs. Points: 13."},
        // A settled hand told first still tells the bet and the money it left.
        {nothing, settled,
         "Computer's hand: ten of clubs, ten of clubs. You WIN, 21 to 20. Bet: 10$. "
         "Score: 110$."},
        {newHand, newBet, "Bet: 5$. Score: 110$."},
        {newBet, withOdds, "Stop: 40% to win."},
        {withOdds, newBet, ""},  // the line turned off: nothing to say
        {settled, lowered, "Bet: 3$. Score: 3$."},
        {dealt, dealt, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(c.now.NewsSince(c.before).toStdString(), c.news);
}

// The player going over 21 is said the moment it happens; the computer's is
// said once, by the result with both totals.
TEST(SpokenTable, TellsOverTwentyOneAndBothTotals) {
    const SpokenTable eighteen = Window({{21, 50, 1}, 18, false, "", "", ""});
    const SpokenTable playerOver = Window({{21, 50, 1, 52}, 22, false, "", "", ""});  // + the king of spades
    const SpokenTable playerLost =
        Window({{10, 10}, 20, true, "", "You LOSE", "22", "90$"});
    const SpokenTable computerOver =
        Window({{10, 10, 9}, 29, true, "", "You WIN", "18", "110$"});
    const SpokenTable tie = Window({{10, 8}, 18, true, "", "You WIN", "18", "110$"});
    struct Case {
        const SpokenTable& before;
        const SpokenTable& now;
        const char* news;
    };
    const Case cases[] = {
        {eighteen, playerOver, "king of spades. Points: 22. Over 21."},
        {playerOver, playerLost,
         "Computer's hand: ten of clubs, ten of clubs. You LOSE, 22 to 20. Score: 90$."},
        {eighteen, computerOver,
         "Computer's hand: ten of clubs, ten of clubs, nine of clubs. You WIN, 18 to 29. "
         "Score: 110$."},
        {eighteen, tie,
         "Computer's hand: ten of clubs, eight of clubs. You WIN, 18 to 18. Score: 110$."},
    };
    for (const Case& c : cases) EXPECT_EQ(c.now.NewsSince(c.before).toStdString(), c.news);
}

// Asked where they are, the player hears the whole window.
TEST(SpokenTable, WholeWindow) {
    EXPECT_EQ(Window({{10, 10}, 20, true, "Stopping on 18 wins 54%", "You LOSE", "18", "90$"})
                  .Whole()
                  .toStdString(),
              "Computer's hand. Cards: ten of clubs, ten of clubs. Points: 20. Stopping on 18 "
              "wins 54%. Pack: blue sky with white clouds. You LOSE, 18 to 20. Score: 90$. "
              "Bet: 10$.");
    EXPECT_EQ(Window({{}, 0, false, "", "", "", "0$", "0$"}).Whole().toStdString(),
              "Table. No cards. Pack: blue sky with white clouds. Score: 0$. Bet: 0$.");
}

}  // namespace
}  // namespace kestrune
