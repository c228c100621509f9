#include "game/decisions.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/odds.h"

namespace kestrune {
namespace {

// Card numbers by rank, in clubs unless said otherwise.
constexpr CardNumber kAce = 1, kTwo = 2, kThree = 3, kFour = 4, kFive = 5, kNine = 9, kTen = 10,
                     kJack = 11, kQueen = 12, kKing = 13, kAceOfDiamonds = 14;

// A decision as a player would write it down: the move, on how many points,
// with how many cards; and, where it is plain, whether it was the best move
// (below 10 points a card cannot take the hand over 21; on 19 only a jack
// does not).
struct Written {
    PlayerMove move;
    int points;
    int cards;
    std::optional<bool> best;
};

constexpr auto kDraw = PlayerMove::Draw;
constexpr auto kStop = PlayerMove::Stop;

// Each hand's decisions written out by hand: every card after the first two
// was a More card; the last press was a Stop unless the hand had reached 20,
// 21 or more, where More card is off and the Stop is forced.
TEST(DecisionsOf, TheMovesThePlayerCouldChoose) {
    struct Case {
        const char* what;
        std::vector<CardNumber> cards;
        std::vector<Written> decisions;
    };
    const std::vector<Case> cases = {
        {"stopped on 19", {kTen, kNine}, {{kStop, 19, 2, true}}},
        {"drew on 19 and went over: the Stop was forced", {kTen, kNine, kFive},
         {{kDraw, 19, 2, false}}},
        {"dealt 20: nothing to choose", {kTen, kTen}, {}},
        {"two aces are 21: nothing to choose", {kAce, kAceOfDiamonds}, {}},
        {"an ace and a nine are 20", {kAce, kNine}, {}},
        {"drew to 19, then stopped", {kTwo, kThree, kFour, kTen},
         {{kDraw, 5, 2, true}, {kDraw, 9, 3, true}, {kStop, 19, 4, true}}},
        {"drew until over 21", {kTwo, kThree, kFour, kFive, kTen},
         {{kDraw, 5, 2, true}, {kDraw, 9, 3, true}, {kDraw, 14, 4, std::nullopt}}},
        {"stopped on 9 with three cards", {kKing, kQueen, kJack},
         {{kDraw, 7, 2, true}, {kStop, 9, 3, false}}},
        {"a third card that is an ace counts 11", {kAce, kTwo, kAce},
         {{kDraw, 13, 2, std::nullopt}}},
        {"drew on 18 to exactly 20: More card off", {kTen, kFour, kFour, kTwo},
         {{kDraw, 14, 2, std::nullopt}, {kDraw, 18, 3, std::nullopt}}},
        {"no cards", {}, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const std::vector<Decision> found = DecisionsOf(test.cards);
        ASSERT_EQ(found.size(), test.decisions.size());
        for (std::size_t i = 0; i < found.size(); ++i) {
            SCOPED_TRACE("decision " + std::to_string(i + 1));
            const Written& written = test.decisions[i];
            EXPECT_EQ(found[i].move, written.move);
            EXPECT_EQ(found[i].points, written.points);
            EXPECT_EQ(found[i].cardCount, written.cards);
            const HandOdds odds = OddsFor(written.points, written.cards);
            EXPECT_EQ(found[i].moveWin, written.move == kDraw ? odds.winIfDraw : odds.winIfStop);
            EXPECT_EQ(found[i].bestWin, odds.winWithBestPlay);
            EXPECT_EQ(found[i].best, odds.best);
            if (written.best) EXPECT_EQ(found[i].IsBest(), *written.best);
        }
    }
}

// A mistake costs twice the bet times the chance it gave away; the best move
// costs nothing.
TEST(CostOf, TwiceTheBetTimesTheChanceGivenAway) {
    const std::vector<Decision> stopOnNine = DecisionsOf(std::vector<CardNumber>{kKing, kQueen, kJack});
    ASSERT_EQ(stopOnNine.size(), 2u);
    const Decision& drew = stopOnNine[0];
    const Decision& stopped = stopOnNine[1];
    EXPECT_EQ(CostOf(drew, 50), 0.0);
    // Stopping on 9 wins only when the computer goes over 21.
    const double overShare = ComputerFinal().over21.Value();
    EXPECT_NEAR(stopped.moveWin.Value(), overShare, 1e-15);
    EXPECT_NEAR(CostOf(stopped, 10), 20 * (stopped.bestWin.Value() - overShare), 1e-12);
    EXPECT_NEAR(CostOf(stopped, 30), 3 * CostOf(stopped, 10), 1e-12);
    EXPECT_GT(CostOf(stopped, 1), 0.0);
}

}  // namespace
}  // namespace kestrune
