#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

#include "game/hand_flow.h"

namespace kestrune {
namespace {

// A window that answers the play-again question at random and lets the bet
// dialog pick a bet the money allows, as a player would.
class RandomPlayerView final : public TableView {
public:
    explicit RandomPlayerView(std::mt19937& choices) : choices_(choices) {}
    void Refresh() override {}
    bool AskPlayAgain() override { return std::bernoulli_distribution(0.9)(choices_); }
    void AskBet() override { game->SetBet(PickBet(game->State().score)); }
    void RequestTerminate() override { ++terminateRequests; }

    std::int32_t PickBet(std::int32_t money) {
        return std::uniform_int_distribution<std::int32_t>(1, std::clamp(money, 1, 100))(choices_);
    }

    Game* game = nullptr;
    int terminateRequests = 0;

private:
    std::mt19937& choices_;
};

// Points of the cards on the table, with the two-aces rule.
int TablePoints(const GameState& s) {
    int total = 0;
    for (int i = 0; i < s.cardCount; ++i) total += CardPoints(s.cardSlots[i]);
    return (s.cardCount == 2 && total == 22) ? 21 : total;
}

void CheckInvariants(const Game& game) {
    const GameState& s = game.State();
    const DisplayItems& items = game.Items();
    ASSERT_GE(s.score, 0) << s.handOver;
    ASSERT_GE(s.cardCount, 2);
    ASSERT_LE(s.cardCount, kCardSlots) << "every hand fits the eleven slots";
    for (int i = 0; i < kCardSlots; ++i) {
        if (i < s.cardCount) {
            ASSERT_GE(s.cardSlots[i], 1);
            ASSERT_LE(s.cardSlots[i], kCardsInPack);
        } else {
            ASSERT_EQ(s.cardSlots[i], EmptySlot);
        }
    }
    ASSERT_EQ(s.handTotal, TablePoints(s));
    ASSERT_EQ(items.money, s.score);
    ASSERT_EQ(items.bet, s.bet);
    ASSERT_EQ(items.leftButton, s.handOver ? LeftButton::New : LeftButton::MoreCard);
    ASSERT_EQ(items.rightEnabled, !s.handOver);
    ASSERT_EQ(items.betEnabled, s.handOver);
    ASSERT_EQ(items.finishEnabled, s.handOver);
    ASSERT_EQ(items.computersHand, s.handOver) << "between commands, only a settled table shows "
                                                  "the computer's hand";
    if (s.handOver) {
        ASSERT_TRUE(items.leftEnabled);
        ASSERT_GE(s.handTotal, 18) << "the computer stands only at 18 or more";
        ASSERT_NE(items.result, HandResult::None);
    } else {
        ASSERT_EQ(items.leftEnabled, s.handTotal < 20);
        ASSERT_LE(s.bet, std::max(s.score, 1)) << "a hand never starts with a bet above the money";
        ASSERT_EQ(items.result, HandResult::None);
    }
}

// A million hands through the real operations keep every promise of the rules.
TEST(HandFlowInvariants, MillionRandomHands) {
    std::mt19937 choices(20261212);
    MersenneSource random;
    RandomPlayerView view(choices);
    std::int64_t clock = 1'700'000'000;
    Game game(view, random, [&] { return clock++; });
    view.game = &game;
    game.NewGame();

    int settled = 0;
    while (settled < 1'000'000) {
        CheckInvariants(game);
        if (::testing::Test::HasFatalFailure()) return;
        const GameState& s = game.State();
        if (s.handOver) {
            ++settled;
            // Between hands the player sometimes changes the bet.
            if (std::bernoulli_distribution(0.2)(choices) && s.score > 0)
                game.SetBet(view.PickBet(s.score));
            const int terminateRequestsBefore = view.terminateRequests;
            game.MoreCardOrNew();
            // "No" to playing again ends the program; the next run starts afresh.
            if (view.terminateRequests != terminateRequestsBefore) game.NewGame();
        } else if (!game.Items().leftEnabled || std::bernoulli_distribution(0.3)(choices)) {
            game.PlayerStops();
        } else {
            game.MoreCardOrNew();
        }
    }
    EXPECT_GT(view.terminateRequests, 0) << "the run reached the end of the money at least once";
}

}  // namespace
}  // namespace kestrune
