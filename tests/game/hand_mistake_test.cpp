// The costliest wrong move of a settled hand, against the tests' own chances.
#include "game/hand_mistake.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/game/chance_model.h"

namespace kestrune {
namespace {

namespace model = testing::model;

// Card numbers by rank, in clubs: the card's number is its rank.
constexpr CardNumber kAce = 1, kTwo = 2, kThree = 3, kFive = 5, kSix = 6, kSeven = 7, kEight = 8,
                     kNine = 9, kTen = 10, kJack = 11, kKing = 13;

// The hands name their moves by their cards: each card after the second was a
// More card, the last a Stop (a decision under 20 points).
TEST(HandMistakeTest, NamesTheWrongMoveWithItsChancesAndCost) {
    const struct {
        std::vector<CardNumber> cards;
        int bet;
        int points;
        PlayerMove move;
        double moveWin, bestWin;
    } cases[] = {
        // Stop on 15, where a card is better.
        {{kTen, kFive}, 10, 15, PlayerMove::Stop, model::WinOnStop(15), model::WinIfDraw(15)},
        // Stop on 17 after a right draw on 13.
        {{kSix, kSeven, kKing}, 1, 17, PlayerMove::Stop, model::WinOnStop(17),
         model::WinIfDraw(17)},
        // A card on 18: the draw was wrong, the forced stop on 20 is no decision.
        {{kTen, kEight, kTwo}, 100, 18, PlayerMove::Draw, model::WinIfDraw(18),
         model::WinOnStop(18)},
        // A card on 19 that went over.
        {{kTen, kNine, kTen}, 5, 19, PlayerMove::Draw, model::WinIfDraw(19), model::WinOnStop(19)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.points);
        const auto mistake = CostliestMistake(c.cards, c.bet);
        ASSERT_TRUE(mistake);
        EXPECT_EQ(mistake->decision.points, c.points);
        EXPECT_EQ(mistake->decision.move, c.move);
        EXPECT_NEAR(mistake->decision.moveWin.Value(), c.moveWin, 1e-12);
        EXPECT_NEAR(mistake->decision.bestWin.Value(), c.bestWin, 1e-12);
        EXPECT_NEAR(mistake->cost, 2.0 * c.bet * (c.bestWin - c.moveWin), 1e-9);
        EXPECT_GT(mistake->cost, 0);
    }
}

// Best moves all through, or no decision at all: no mistake.
TEST(HandMistakeTest, NoneWhenEveryMoveWasBestOrForced) {
    const std::vector<std::vector<CardNumber>> hands = {
        {kTen, kEight},               // stop on 18
        {kFive, kTwo, kAce},          // a card on 7, stop on 18
        {kTen, kJack, kTwo, kSix},    // cards on 12 and 14, stop on 20: forced
        {kTen, kTen},                 // 20 dealt: no decision
        {kAce, kAce},                 // two aces: 21
        {kSeven, kFive, kTen},        // a card on 12 that went over: right all the same
        {kKing, kThree, kTen, kNine},  // cards on 7 and 17, over 21
    };
    for (const auto& hand : hands) EXPECT_FALSE(CostliestMistake(hand, 50)) << hand.size();
}

}  // namespace
}  // namespace kestrune
