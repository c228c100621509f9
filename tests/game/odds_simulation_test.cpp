#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "game/hand_flow.h"
#include "game/odds.h"

namespace kestrune {
namespace {

// A window that shows nothing and always plays again when the money is gone.
class QuietView final : public TableView {
public:
    void Refresh() override {}
    bool AskPlayAgain() override { return true; }
    void AskBet() override {}
    void RequestTerminate() override {}
};

struct Tally {
    long hands = 0;
    long wins = 0;
};

// Every count below is binomial: over n hands the share of an event of chance p
// has the standard error sqrt(p(1 - p) / n). A correct chance lies within five
// standard errors of its share except about once in 1.7 million runs; the
// seed is fixed, so the run is the same every time. With 400 000 hands five
// standard errors are at most 0.004 for the whole run.
void ExpectShareNear(long count, long n, Chance chance, const char* what) {
    const double p = chance.Value();
    const double bound = 5.0 * std::sqrt(p * (1.0 - p) / static_cast<double>(n));
    EXPECT_LE(std::abs(static_cast<double>(count) / static_cast<double>(n) - p), bound)
        << what << ": " << count << " of " << n << " against " << p;
}

// Hands dealt by the game's own generator, the player taking the best move
// every time, win as often as the odds say, by the player's final points and
// in all; and the computer ends on each total as often as the odds say.
TEST(OddsSimulation, GameAgreesWithTheOdds) {
    constexpr long kHands = 400'000;
    QuietView view;
    MersenneSource random;
    // A new game seeds the generator from the clock: a clock that moves on with
    // every game keeps a game started after going broke from dealing old cards again.
    std::int64_t seconds = 1'765'432'100;
    Game game(view, random, [&seconds] { return seconds++; });
    game.NewGame();
    Tally all;
    std::map<int, Tally> byPlayer;  // every total over 21 at 22
    std::map<int, long> computer;   // likewise
    for (long hand = 0; hand < kHands; ++hand) {
        if (hand > 0) game.MoreCardOrNew();  // "New"
        while (game.Items().leftEnabled &&
               OddsFor(game.State().handTotal, game.State().cardCount).best == BestMove::Draw) {
            game.MoreCardOrNew();
        }
        game.PlayerStops();
        const bool won = game.Items().result == HandResult::Win;
        Tally& player = byPlayer[std::min(game.State().playerTotal, 22)];
        for (Tally* tally : {&all, &player}) {
            ++tally->hands;
            tally->wins += won ? 1 : 0;
        }
        ++computer[std::min(game.State().handTotal, 22)];
    }

    ExpectShareNear(all.wins, all.hands, WinFromDeal(), "wins");
    for (const auto& [total, tally] : byPlayer) {
        SCOPED_TRACE(::testing::Message() << "player stopped on " << total);
        ExpectShareNear(tally.wins, tally.hands, WinOnStop(total), "wins");
    }
    // Best play stops on 18 or more and busts only when drawing.
    EXPECT_EQ(byPlayer.begin()->first, 18);

    const ComputerOutcome& final = ComputerFinal();
    ExpectShareNear(computer[18], kHands, final.stands18, "computer on 18");
    ExpectShareNear(computer[19], kHands, final.stands19, "computer on 19");
    ExpectShareNear(computer[20], kHands, final.stands20, "computer on 20");
    ExpectShareNear(computer[21], kHands, final.stands21, "computer on 21");
    ExpectShareNear(computer[22], kHands, final.over21, "computer over 21");
}

}  // namespace
}  // namespace kestrune
