#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/odds.h"
#include "game/rules.h"
#include "tests/game/odds_replay.h"

namespace kestrune {
namespace {

using testing::ComputerHands;
using testing::EveryComputerHand;
using testing::Fraction;
using testing::HandReplay;
using testing::PowerOf13;
using testing::ToDouble;
using testing::ReplayedOdds;
using testing::Wide;

// A Chance is a whole number of 13^-19ths.
Fraction Exact(Chance chance) { return {chance.Numerator(), PowerOf13(19)}; }

// Every hand the player can be dealt, worked out through the game.
HandReplay& EveryPlayerHand() {
    static HandReplay replay = [] {
        HandReplay hands;
        for (CardNumber first = 1; first <= kCardsInPack; ++first)
            for (CardNumber second = 1; second <= kCardsInPack; ++second)
                hands.Dealt(first, second);
        return hands;
    }();
    return replay;
}

void ExpectSameOdds(const HandOdds& odds, const ReplayedOdds& replayed) {
    EXPECT_EQ(Exact(odds.winIfStop).Text(), replayed.winIfStop.Text());
    EXPECT_EQ(Exact(odds.overIfDraw).Text(), replayed.overIfDraw.Text());
    EXPECT_EQ(Exact(odds.winWithBestPlay).Text(), replayed.winWithBestPlay.Text());
    EXPECT_EQ(odds.best, replayed.best);
}

// The computer's final points over every way its hand can be dealt.
TEST(OddsExact, ComputerFinalMatchesEveryComputerHand) {
    const ComputerHands& hands = EveryComputerHand();
    Fraction over;
    Wide all = 0;
    for (const auto& [points, weight] : hands.weight) {
        EXPECT_GE(points, 18);
        all += weight;
        if (points > 21) over = over + Fraction(weight, PowerOf13(ComputerHands::kUnitDraws));
    }
    EXPECT_TRUE(all == PowerOf13(ComputerHands::kUnitDraws)) << "every hand counted once";
    const auto stands = [&](int points) {
        return Fraction(hands.weight.at(points), PowerOf13(ComputerHands::kUnitDraws)).Text();
    };
    const ComputerOutcome& final = ComputerFinal();
    EXPECT_EQ(Exact(final.stands18).Text(), stands(18));
    EXPECT_EQ(Exact(final.stands19).Text(), stands(19));
    EXPECT_EQ(Exact(final.stands20).Text(), stands(20));
    EXPECT_EQ(Exact(final.stands21).Text(), stands(21));
    EXPECT_EQ(Exact(final.over21).Text(), over.Text());
}

// Every (points, cards) hand the player can hold after the deal, including the
// ones at 20 or more where only stopping is left.
TEST(OddsExact, EveryPlayerHandMatchesTheGame) {
    const auto& seen = EveryPlayerHand().Seen();
    std::set<int> totals;
    for (const auto& [key, replayed] : seen) {
        const auto [total, count] = key;
        SCOPED_TRACE(::testing::Message() << total << " points in " << count << " cards");
        ExpectSameOdds(OddsFor(total, count), replayed);
        EXPECT_EQ(Exact(WinOnStop(total)).Text(), replayed.winIfStop.Text());
        totals.insert(total);
    }
    // From two twos (4) to an ace drawn on 19 (30), every total in between.
    EXPECT_EQ(*totals.begin(), 4);
    EXPECT_EQ(*totals.rbegin(), 30);
    EXPECT_EQ(totals.size(), 27u);
}

// Drawing one card and then playing best, for every hand below 20 where the
// player may still draw: the best play of each hand a card leads to, a 13th
// for each rank, as the game played those hands.
TEST(OddsExact, DrawingOneCardMatchesTheHandsItLeadsTo) {
    const auto& seen = EveryPlayerHand().Seen();
    int checked = 0;
    for (const auto& [key, replayed] : seen) {
        const auto [total, count] = key;
        if (total >= kLeftButtonLimit) continue;
        SCOPED_TRACE(::testing::Message() << total << " points in " << count << " cards");
        Fraction draw;
        for (CardNumber rank = 1; rank <= 13; ++rank) {
            const int after = AddCardPoints(total, CardPoints(rank), count + 1);
            draw = draw + seen.at({after, count + 1}).winWithBestPlay.Over(13);
        }
        const HandOdds odds = OddsFor(total, count);
        EXPECT_EQ(Exact(odds.winIfDraw).Text(), draw.Text());
        if (odds.best == BestMove::Draw) {
            EXPECT_EQ(odds.winIfDraw, odds.winWithBestPlay);
        } else {
            EXPECT_LE(odds.winIfDraw, odds.winIfStop);
        }
        ++checked;
    }
    EXPECT_GT(checked, 30);
}

// A Chance counts in 13^-19ths, one 13th for each card of the player's longest
// hand (ten twos) and of the computer's (nine).
TEST(OddsExact, LongestHandsFitTheChanceUnit) {
    int playerMost = 0;
    for (const auto& entry : EveryPlayerHand().Seen())
        playerMost = std::max(playerMost, entry.first.second);
    EXPECT_EQ(playerMost, 10);
    EXPECT_EQ(EveryComputerHand().mostCards, 9);
    EXPECT_EQ(Chance::kDraws, playerMost + EveryComputerHand().mostCards);
}

// With one card the player must draw; before the deal, two.
TEST(OddsExact, FirstCardAndTheDealMatchTheGame) {
    HandReplay& replay = EveryPlayerHand();
    for (CardNumber first = 1; first <= 13; ++first) {
        SCOPED_TRACE(::testing::Message() << "card " << first);
        ExpectSameOdds(OddsFor(CardPoints(first), 1), replay.OneCard(first));
    }
    const Fraction fromDeal = replay.FromDeal();
    EXPECT_EQ(Exact(WinFromDeal()).Text(), fromDeal.Text());
    EXPECT_EQ(Exact(OddsFor(0, 0).winWithBestPlay).Text(), fromDeal.Text());
    EXPECT_EQ(OddsFor(0, 0).best, BestMove::Draw);
    const double edge = 1.0 - 2.0 * (ToDouble(fromDeal.Numerator()) /
                                     ToDouble(fromDeal.Denominator()));
    EXPECT_NEAR(HouseEdge(), edge, 1e-15);
}

TEST(OddsExact, RejectsHandsThatCannotBe) {
    EXPECT_THROW(OddsFor(-1, 2), std::invalid_argument);
    EXPECT_THROW(OddsFor(10, -1), std::invalid_argument);
    EXPECT_THROW(WinOnStop(-1), std::invalid_argument);
}

}  // namespace
}  // namespace kestrune
