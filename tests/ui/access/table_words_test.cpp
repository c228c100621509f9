#include "ui/access/table_words.h"

#include <gtest/gtest.h>

#include "game/game_state.h"

namespace kestrune {
namespace {

// A state with the given cards in the first slots.
GameState WithCards(std::initializer_list<std::int32_t> cards, int handTotal, int backIndex) {
    GameState state;
    int slot = 0;
    for (std::int32_t card : cards) state.cardSlots[slot++] = card;
    state.handTotal = handTotal;
    state.backIndex = backIndex;
    return state;
}

// Whose hand, each card, the points, the advisor's line and the pack, as the table shows them.
TEST(TableWords, SayWhatTheTableShows) {
    struct Case {
        GameState state;
        bool computersHand;
        QString oddsLine;
        const char* name;
        const char* description;
    };
    const Case cases[] = {
        {WithCards({21, 50}, 10, 55), false, "", "Your hand",
         "Cards: eight of diamonds, jack of spades. Points: 10. "
         "Pack: blue sky with white clouds."},
        {WithCards({10, 10}, 20, 0), true, "", "Computer's hand",
         "Cards: ten of clubs, ten of clubs. Points: 20. Pack: pale green with gray-teal dots."},
        {WithCards({22, 13, 14, 27, 39, 52, 1, 2, 3, 4, 5}, 62, 63), false, "", "Your hand",
         "Cards: nine of diamonds, king of clubs, ace of diamonds, ace of hearts, king of hearts, "
         "king of spades, ace of clubs, two of clubs, three of clubs, four of clubs, five of "
         "clubs. Points: 62. Over 21. Pack: striped fish in blue water."},
        {WithCards({10, 10, 9}, 29, 55), true, "", "Computer's hand",
         "Cards: ten of clubs, ten of clubs, nine of clubs. Points: 29. The computer is over 21. "
         "Pack: blue sky with white clouds."},
        // 21 is not over.
        {WithCards({1, 14}, 21, 55), false, "", "Your hand",
         "Cards: ace of clubs, ace of diamonds. Points: 21. Pack: blue sky with white clouds."},
        {WithCards({21, 50}, 10, 55), false, "Stop wins 40.0%.", "Your hand",
         "Cards: eight of diamonds, jack of spades. Points: 10. Stop wins 40.0%. "
         "Pack: blue sky with white clouds."},
        // The drawn line has no full stop; said, it ends its sentence.
        {WithCards({21, 50}, 10, 55), false, "Stop: 40% to win", "Your hand",
         "Cards: eight of diamonds, jack of spades. Points: 10. Stop: 40% to win. "
         "Pack: blue sky with white clouds."},
        // Said, the line's middle dots are semicolons: a screen reader reads a dot as "middle dot".
        {WithCards({21, 50}, 10, 55), false, "Stop: 40% to win \u00B7 Card: 0.0% over 21",
         "Your hand",
         "Cards: eight of diamonds, jack of spades. Points: 10. Stop: 40% to win; Card: 0.0% "
         "over 21. Pack: blue sky with white clouds."},
        // The pack shows whatever picture its index names, a face too, or nothing.
        {WithCards({21}, 8, 7), false, "", "Your hand",
         "Cards: eight of diamonds. Points: 8. Pack: seven of clubs."},
        {WithCards({21}, 8, 64), false, "", "Your hand", "Cards: eight of diamonds. Points: 8."},
        {WithCards({}, 0, 58), false, "", "Table",
         "No cards. Pack: orange, amber and yellow stripes."},
    };
    for (const Case& c : cases) {
        DisplayItems items;
        items.computersHand = c.computersHand;
        const TableWords words = TableWords::Of(c.state, items, c.oddsLine);
        EXPECT_EQ(words.name.toStdString(), c.name) << c.description;
        EXPECT_EQ(words.description.toStdString(), c.description);
    }
}

}  // namespace
}  // namespace kestrune
