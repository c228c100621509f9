// Practice: the totals drilled, hands dealt to them with a seeded source, and
// every answer judged against the tests' own chances.
#include "game/practice.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <set>

#include "tests/game/chance_model.h"

namespace kestrune {
namespace {

namespace model = testing::model;

int Points(const std::vector<CardNumber>& cards) {
    int points = 0;
    for (CardNumber card : cards) points += model::kRankPoints[(card - 1) % 13];
    return points;
}

// The move the tests' own chances call best on `points`.
PlayerMove ModelBest(int points) {
    return model::WinIfDraw(points) > model::WinOnStop(points) ? PlayerMove::Draw
                                                               : PlayerMove::Stop;
}

TEST(PracticeTotalsTest, MostMistakenTotalsOrDefault) {
    using enum PlayerMove;
    constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
    const struct {
        std::vector<MistakeTally> tallies;
        std::vector<int> totals;
        bool fromMistakes;
    } cases[] = {
        {{}, {14, 15, 16, 17}, false},
        {{{Stop, 15, 0}}, {14, 15, 16, 17}, false},
        // Both moves on a total add up; fewer than a quarter of the most is left out.
        {{{Stop, 16, 10}, {Draw, 18, 30}, {Stop, 18, 0}, {Stop, 12, 9}, {Stop, 15, 7}},
         {12, 16, 18},
         true},
        {{{Stop, 17, 40}, {Draw, 18, 4}, {Draw, 19, 2}}, {17}, true},
        // At most four, the lower total first among equals.
        {{{Stop, 10, 5}, {Stop, 11, 5}, {Stop, 12, 5}, {Stop, 13, 5}, {Stop, 14, 5}},
         {10, 11, 12, 13},
         true},
        {{{Draw, 19, 3}, {Draw, 19, 3}}, {19}, true},
        // Counts read from a damaged file: the sums stop at the largest, and
        // a quarter of it is found without overflowing.
        {{{Stop, 15, kMost}, {Draw, 15, kMost}, {Stop, 16, kMost / 4}, {Stop, 17, kMost / 4 + 1}},
         {15, 17},
         true},
    };
    for (const auto& c : cases) {
        const PracticeTotals chosen = PracticeTotals::From(c.tallies);
        EXPECT_EQ(chosen.totals, c.totals);
        EXPECT_EQ(chosen.fromMistakes, c.fromMistakes);
    }
}

// Every hand dealt reaches its total exactly, with two cards or more, and
// every card is a card of the pack.
TEST(PracticeDealTest, HandsReachTheirTotal) {
    MersenneSource random;
    random.Seed(1'765'000'000);
    for (int total = 4; total < 20; ++total) {
        for (int round = 0; round < 20; ++round) {
            const std::vector<CardNumber> cards = DealToTotal(random, total);
            ASSERT_GE(cards.size(), 2u);
            for (CardNumber card : cards) ASSERT_TRUE(card >= 1 && card <= 52);
            EXPECT_EQ(Points(cards), total);
            std::vector<CardNumber> before(cards.begin(), cards.end() - 1);
            if (before.size() >= 2) {
                EXPECT_LT(Points(before), total) << "drawn past the total";
            }
        }
    }
    EXPECT_THROW(DealToTotal(random, 20), std::invalid_argument);
    EXPECT_THROW(DealToTotal(random, 3), std::invalid_argument);
}

// A run from a fixed seed: each answer is judged as the tests' own chances
// judge it, with both chances given; the run ends after ten right in a row.
TEST(PracticeDrillTest, JudgesEachAnswerAndEndsAfterTenInARow) {
    MersenneSource random;
    random.Seed(42);
    PracticeDrill drill(random, {15, 18});
    std::set<int> dealt;
    int expectedRight = 0, inARow = 0, answered = 0;
    // Wrong on every third hand for a while, then right until the end.
    while (!drill.Finished()) {
        ASSERT_LT(answered, 200);
        const int points = drill.Points();
        dealt.insert(points);
        ASSERT_EQ(Points(drill.Hand()), points);
        const PlayerMove best = ModelBest(points);
        const bool answerRight = answered >= 30 || answered % 3 != 2;
        const PlayerMove other = best == PlayerMove::Draw ? PlayerMove::Stop : PlayerMove::Draw;
        const PracticeVerdict verdict = drill.Answer(answerRight ? best : other);
        ++answered;
        expectedRight += answerRight;
        inARow = answerRight ? inARow + 1 : 0;
        EXPECT_EQ(verdict.right, answerRight) << points;
        EXPECT_EQ(verdict.points, points);
        EXPECT_NEAR(verdict.winIfStop.Value(), model::WinOnStop(points), 1e-12);
        EXPECT_NEAR(verdict.winIfDraw.Value(), model::WinIfDraw(points), 1e-12);
        EXPECT_EQ(drill.Right(), expectedRight);
        EXPECT_EQ(drill.RightInARow(), inARow);
        EXPECT_EQ(drill.Answered(), answered);
    }
    EXPECT_EQ(inARow, 10);
    EXPECT_EQ(answered, 40) << "30 with a wrong answer every third, then ten right";
    EXPECT_EQ(dealt, (std::set<int>{15, 18})) << "both totals come up";
}

// The same seed deals the same hands.
TEST(PracticeDrillTest, SameSeedSameHands) {
    const auto hands = [] {
        MersenneSource random;
        random.Seed(7);
        PracticeDrill drill(random, {14, 15, 16, 17});
        std::vector<std::vector<CardNumber>> dealt;
        for (int i = 0; i < 5; ++i) {
            dealt.push_back(drill.Hand());
            drill.Answer(PlayerMove::Stop);
        }
        return dealt;
    };
    EXPECT_EQ(hands(), hands());
}

}  // namespace
}  // namespace kestrune
