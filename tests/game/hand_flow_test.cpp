#include "game/hand_flow.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/game/scripted.h"

namespace kestrune {
namespace {

using testing::RecordingView;
using testing::ScriptedCards;

// Card numbers by rank in clubs; add 13, 26 or 39 for the other suits.
constexpr CardNumber kAce = 1, kTwo = 2, kThree = 3, kFive = 5, kSix = 6, kSeven = 7, kEight = 8,
                     kNine = 9, kTen = 10, kJack = 11, kQueen = 12, kKing = 13;

class HandFlowTest : public ::testing::Test {
protected:
    // Starts a game whose first hand is the given two cards.
    void StartGame(CardNumber first, CardNumber second) {
        cards.Add({first, second});
        game.NewGame();
    }
    std::vector<CardNumber> Slots() const {
        std::vector<CardNumber> dealt;
        for (auto slot : game.State().cardSlots)
            if (slot != EmptySlot) dealt.push_back(slot);
        return dealt;
    }

    ScriptedCards cards;
    RecordingView view;
    Game game{view, cards, [] { return std::int64_t{1'765'432'100}; }};
};

// Before the first game nothing can be played: both buttons and Bet and Finish game are off.
TEST_F(HandFlowTest, NothingToPlayBeforeTheFirstGame) {
    const DisplayItems& items = game.Items();
    EXPECT_FALSE(items.leftEnabled);
    EXPECT_FALSE(items.rightEnabled);
    EXPECT_FALSE(items.betEnabled);
    EXPECT_FALSE(items.finishEnabled);
    EXPECT_EQ(items.money, 0);
    EXPECT_EQ(items.handPoints, std::nullopt);
    EXPECT_EQ(game.State().score, 0);
}

// A new game seeds once from the clock, starts at 100$ with bet 1 and deals two cards.
TEST_F(HandFlowTest, NewGameDealsTwoCards) {
    StartGame(kSeven, kKing + 13);
    const GameState& s = game.State();
    EXPECT_EQ(cards.seeds, std::vector<std::int64_t>{1'765'432'100});
    EXPECT_EQ(s.score, 100);
    EXPECT_EQ(s.bet, 1);
    EXPECT_EQ(s.cardCount, 2);
    EXPECT_EQ(s.handTotal, 11);
    EXPECT_EQ(s.lastCard, kKing + 13);
    EXPECT_EQ(Slots(), (std::vector<CardNumber>{kSeven, kKing + 13}));
    const DisplayItems& items = game.Items();
    EXPECT_EQ(items.money, 100);
    EXPECT_EQ(items.bet, 1);
    EXPECT_EQ(items.handPoints, 11);
    EXPECT_EQ(items.computerPoints, std::nullopt);
    EXPECT_EQ(items.result, HandResult::None);
    EXPECT_EQ(items.leftButton, LeftButton::MoreCard);
    EXPECT_TRUE(items.leftEnabled);
    EXPECT_TRUE(items.rightEnabled);
    EXPECT_FALSE(items.betEnabled);
    EXPECT_FALSE(items.finishEnabled);
    // One repaint to clear the table and one after each card.
    EXPECT_EQ(view.refreshes, 3);
}

// Two aces are 21 only as the first two cards; a third card counts on top of 21.
TEST_F(HandFlowTest, TwoAcesRule) {
    struct Case {
        std::vector<CardNumber> hand;
        int total;
    };
    const Case cases[] = {
        {{kAce, kAce + 26}, 21},
        {{kAce, kKing}, 15},
        {{kAce, kTen}, 21},
        {{kFive, kSix, kAce}, 22},
        {{kTwo, kTwo, kAce, kAce + 13}, 26},
    };
    for (const Case& c : cases) {
        ScriptedCards script(c.hand);
        RecordingView sink;
        Game g(sink, script, [] { return 0; });
        g.StartHand();
        for (std::size_t i = 2; i < c.hand.size(); ++i) g.DealCard();
        EXPECT_EQ(g.State().handTotal, c.total) << "hand of " << c.hand.size();
    }
}

// A twelfth card is counted but has no slot; the eleven slots keep the first eleven.
TEST_F(HandFlowTest, TwelfthCardCountedNotStored) {
    const std::vector<CardNumber> twos = {kTwo, kTwo + 13, kTwo + 26, kTwo + 39,
                                          kTwo, kTwo + 13, kTwo + 26, kTwo + 39,
                                          kTwo, kTwo + 13, kTwo + 26};
    cards.Add(twos);
    cards.Add({kThree});
    game.StartHand();
    for (int i = 2; i < 12; ++i) game.DealCard();
    EXPECT_EQ(game.State().cardCount, 12);
    EXPECT_EQ(game.State().handTotal, 25);
    EXPECT_EQ(game.State().lastCard, kThree);
    EXPECT_EQ(Slots(), twos);
}

// At 20 points or more the left button is disabled at once; Stop still works.
TEST_F(HandFlowTest, LeftButtonDisabledFromTwenty) {
    const std::pair<std::vector<CardNumber>, bool> cases[] = {
        {{kAce, kNine}, false}, {{kAce, kTen}, false}, {{kAce, kAce}, false},
        {{kTen, kTen}, false},  {{kTen, kNine}, true},
    };
    for (const auto& [hand, enabled] : cases) {
        ScriptedCards script(hand);
        RecordingView sink;
        Game g(sink, script, [] { return 0; });
        g.NewGame();
        EXPECT_EQ(g.Items().leftEnabled, enabled) << hand[0] << "+" << hand[1];
        EXPECT_TRUE(g.Items().rightEnabled);
    }
}

// "More card" deals one card while under 20 and fills the next slot.
TEST_F(HandFlowTest, MoreCardDealsIntoTheNextSlot) {
    StartGame(kTwo, kThree);
    cards.Add({kFive});
    game.MoreCardOrNew();
    EXPECT_EQ(Slots(), (std::vector<CardNumber>{kTwo, kThree, kFive}));
    EXPECT_EQ(game.State().handTotal, 10);
    EXPECT_EQ(game.Items().handPoints, 10);
    EXPECT_EQ(game.Items().leftButton, LeftButton::MoreCard);
}

// Settlement: ties and computer busts go to the player; a player over 21 always loses.
TEST_F(HandFlowTest, SettlementTable) {
    struct Case {
        std::vector<CardNumber> player;  // first two dealt, the rest by "More card"
        std::vector<CardNumber> computer;
        int playerPoints;
        int computerPoints;
        HandResult result;
        int money;
    };
    const Case cases[] = {
        {{kAce, kTen}, {kTen, kAce + 13}, 21, 21, HandResult::Win, 110},
        {{kTen, kNine}, {kTen, kSix, kSeven}, 19, 23, HandResult::Win, 110},
        {{kTen, kEight}, {kTen, kNine}, 18, 19, HandResult::Lose, 90},
        {{kTen, kNine}, {kTen, kEight}, 19, 18, HandResult::Win, 110},
        {{kTen, kEight}, {kTen, kEight + 13}, 18, 18, HandResult::Win, 110},
        // Ace on 12 makes 23: the computer still plays, and the player loses.
        {{kTen, kJack, kAce}, {kTwo, kThree, kFive, kSix, kTwo}, 23, 18, HandResult::Lose, 90},
        {{kTen, kJack, kAce}, {kTen, kSix, kEight}, 23, 24, HandResult::Lose, 90},
    };
    for (const Case& c : cases) {
        ScriptedCards script({c.player[0], c.player[1]});
        RecordingView sink;
        Game g(sink, script, [] { return 0; });
        g.NewGame();
        g.SetBet(10);
        for (std::size_t i = 2; i < c.player.size(); ++i) {
            script.Add({c.player[i]});
            g.MoreCardOrNew();
        }
        script.Add(c.computer);
        g.PlayerStops();
        EXPECT_TRUE(script.Exhausted()) << "the computer stops at 18 or more";
        const DisplayItems& items = g.Items();
        EXPECT_EQ(items.result, c.result) << c.playerPoints << " v " << c.computerPoints;
        EXPECT_EQ(items.handPoints, c.playerPoints);
        EXPECT_EQ(items.computerPoints, c.computerPoints);
        EXPECT_EQ(g.State().score, c.money);
        EXPECT_EQ(items.money, c.money);
        EXPECT_EQ(g.State().cardSlots[0], c.computer[0]) << "the table shows the computer's hand";
    }
}

// After settlement the left button reads "New", Stop is off, Bet and Finish game are on;
// "New" deals a fresh hand and turns everything back.
TEST_F(HandFlowTest, SettledStateAndNewHand) {
    StartGame(kTen, kNine);
    cards.Add({kTen, kEight});
    game.PlayerStops();
    EXPECT_TRUE(game.State().handOver);
    EXPECT_EQ(game.Items().leftButton, LeftButton::New);
    EXPECT_TRUE(game.Items().leftEnabled);
    EXPECT_FALSE(game.Items().rightEnabled);
    EXPECT_TRUE(game.Items().betEnabled);
    EXPECT_TRUE(game.Items().finishEnabled);

    cards.Add({kTwo, kThree});
    game.MoreCardOrNew();
    EXPECT_FALSE(game.State().handOver);
    EXPECT_EQ(Slots(), (std::vector<CardNumber>{kTwo, kThree}));
    EXPECT_EQ(game.Items().leftButton, LeftButton::MoreCard);
    EXPECT_TRUE(game.Items().rightEnabled);
    EXPECT_FALSE(game.Items().betEnabled);
    EXPECT_FALSE(game.Items().finishEnabled);
    EXPECT_EQ(game.Items().result, HandResult::None);
    EXPECT_EQ(game.Items().computerPoints, std::nullopt);
    EXPECT_EQ(game.State().score, 101);
    EXPECT_EQ(cards.seeds.size(), 1u) << "a new hand does not reseed";
}

// Every repaint knows whose hand is on the table: the player's while drawing, the computer's
// from Stop, through the settlement, until "New" deals the player's next hand.
TEST_F(HandFlowTest, TableKnowsWhoseHandItShows) {
    std::vector<std::pair<int, bool>> repaints;  // cards on the table, computer's hand
    view.onRefresh = [&] {
        repaints.emplace_back(game.State().cardCount, game.Items().computersHand);
    };
    StartGame(kTwo, kThree);
    cards.Add({kTen});
    game.MoreCardOrNew();
    cards.Add({kTen, kFive, kThree});
    game.PlayerStops();
    EXPECT_TRUE(game.Items().computersHand) << "the settled table shows the computer's cards";
    cards.Add({kTwo, kThree});
    game.MoreCardOrNew();
    EXPECT_FALSE(game.Items().computersHand);
    const std::vector<std::pair<int, bool>> expected = {
        {0, false}, {1, false}, {2, false}, {3, false},  // the player's hand
        {0, true},  {1, true},  {2, true},  {3, true},   // the computer's
        {0, false}, {1, false}, {2, false},              // the next hand
    };
    EXPECT_EQ(repaints, expected);
}

// "More card" at 20 or more ends the player's turn like Stop.
TEST_F(HandFlowTest, MoreCardAtTwentyStops) {
    StartGame(kTen, kTen);
    cards.Add({kTen, kNine});
    game.MoreCardOrNew();
    EXPECT_EQ(game.State().playerTotal, 20);
    EXPECT_EQ(game.Items().result, HandResult::Win);
}

// Pressing "New" with money 30 and bet 50 lowers the bet to 30 first.
TEST_F(HandFlowTest, NewLowersTheBetToTheMoney) {
    // As a player gets there: bet 70 in the name dialog, the first hand lost.
    game.SetBet(70);
    StartGame(kTen, kNine);
    cards.Add({kTen, kQueen, kSix});  // the computer has 19 too: a tie, won
    game.PlayerStops();
    ASSERT_EQ(game.State().score, 170);
    cards.Add({kTwo, kThree, kTen, kNine});  // 5 against 19
    game.MoreCardOrNew();
    game.PlayerStops();
    cards.Add({kTwo, kThree, kTen, kNine});  // and again: 170 - 70 - 70
    game.MoreCardOrNew();
    game.PlayerStops();
    ASSERT_EQ(game.State().score, 30);
    ASSERT_EQ(game.State().bet, 70);
    cards.Add({kTwo, kThree});
    game.MoreCardOrNew();
    EXPECT_EQ(game.State().bet, 30);
    EXPECT_EQ(game.Items().bet, 30);
    EXPECT_EQ(view.playAgainQuestions, 0);
}

// Loses the whole money (100 with bet 100) and leaves the hand settled.
void LoseEverything(Game& game, ScriptedCards& cards) {
    game.SetBet(100);
    cards.Add({kTen, kNine});
    game.PlayerStops();
    ASSERT_EQ(game.State().score, 0);
}

// No money and "yes": money back to 100 through the bet dialog, then one new game with a new seed.
TEST_F(HandFlowTest, PlayAgainYes) {
    StartGame(kTwo, kThree);
    LoseEverything(game, cards);
    view.playAgainAnswer = true;
    view.onAskBet = [&] {
        EXPECT_EQ(game.State().score, 100) << "the bet dialog checks against the new money";
        game.SetBet(25);
    };
    cards.Add({kAce, kNine});  // the new game's first hand: 20, so "More card" is off
    game.MoreCardOrNew();
    EXPECT_TRUE(cards.Exhausted()) << "the new game's hand is the one on the table";
    EXPECT_FALSE(game.Items().leftEnabled);
    EXPECT_EQ(view.playAgainQuestions, 1);
    EXPECT_EQ(view.betDialogs, 1);
    EXPECT_EQ(view.terminateRequests, 0);
    EXPECT_EQ(cards.seeds.size(), 2u);
    EXPECT_EQ(game.State().score, 100);
    EXPECT_EQ(game.Items().money, 100);
    EXPECT_EQ(game.Items().bet, 25);
    EXPECT_EQ(Slots(), (std::vector<CardNumber>{kAce, kNine}));
}

// No money and "no": termination is requested and the rest of the command still deals.
TEST_F(HandFlowTest, PlayAgainNo) {
    StartGame(kTwo, kThree);
    LoseEverything(game, cards);
    view.playAgainAnswer = false;
    cards.Add({kFive, kSix});
    game.MoreCardOrNew();
    EXPECT_EQ(view.playAgainQuestions, 1);
    EXPECT_EQ(view.terminateRequests, 1);
    EXPECT_EQ(view.betDialogs, 0);
    EXPECT_EQ(game.State().score, 0);
    EXPECT_EQ(Slots(), (std::vector<CardNumber>{kFive, kSix}));
}

// What an observer of the game was told, one line per call.
class ToldObserver final : public PlayObserver {
public:
    void GameStarted(const GameState& state) override {
        told.push_back("game " + std::to_string(state.score) + " bet " +
                       std::to_string(state.bet) + " cards " +
                       std::to_string(state.cardCount));
    }
    void PlayerMoved(const GameState& state, PlayerMove move) override {
        told.push_back(std::string(move == PlayerMove::Draw ? "draw" : "stop") + " on " +
                       std::to_string(state.handTotal) + " in " +
                       std::to_string(state.cardCount));
    }
    void HandSettled(const GameState& state, const SettledHand& hand) override {
        const auto cards = [](const DealtHand& dealt) {
            std::string text;
            for (CardNumber card : dealt.cards) text += std::to_string(card) + ",";
            return text + " " + std::to_string(dealt.points);
        };
        told.push_back("settled " + cards(hand.player) + " / " + cards(hand.computer) +
                       (hand.result == HandResult::Win ? " win " : " lose ") +
                       std::to_string(state.score));
    }
    std::vector<std::string> told;
};

// The observer hears the game start, each move of the player with the hand
// before it, and the settled hand with both hands' cards and the new money; a
// hand at 20 that the left button ends, and a Stop pressed over 21, where More
// card is off, are no moves of the player's.
TEST_F(HandFlowTest, ObserverHearsGamesMovesAndSettledHands) {
    ToldObserver observer;
    game.SetObserver(&observer);
    game.SetBet(10);
    StartGame(kNine, kFive);
    cards.Add({kTwo});
    game.MoreCardOrNew();
    cards.Add({kTen, kEight});
    game.PlayerStops();  // 16 against 18: lost
    cards.Add({kTen, kQueen + 13, kSeven, kTen, kEight});
    game.MoreCardOrNew();  // the next hand: 13
    game.MoreCardOrNew();  // 20
    game.MoreCardOrNew();  // the left button at 20 ends the hand: 20 against 18
    cards.Add({kTen, kNine, kFive, kTen, kEight});
    game.MoreCardOrNew();  // the next hand: 19
    game.MoreCardOrNew();  // 24, over 21: More card is off
    game.PlayerStops();    // a forced Stop, no move of the player's
    EXPECT_EQ(observer.told, (std::vector<std::string>{
                                 "game 100 bet 10 cards 0",
                                 "draw on 14 in 2",
                                 "stop on 16 in 3",
                                 "settled 9,5,2, 16 / 10,8, 18 lose 90",
                                 "draw on 13 in 2",
                                 "settled 10,25,7, 20 / 10,8, 18 win 100",
                                 "draw on 19 in 2",
                                 "settled 10,9,5, 24 / 10,8, 18 lose 90",
                             }));
    EXPECT_TRUE(cards.Exhausted());
}

// A game started in the same second as the last one deals the same first cards.
TEST(HandFlowSeeding, SameSecondSameCards) {
    MersenneSource random;
    RecordingView view;
    std::int64_t now = 1'765'432'100;
    Game game(view, random, [&] { return now; });
    game.NewGame();
    const auto first = game.State().cardSlots;
    game.NewGame();
    EXPECT_EQ(game.State().cardSlots, first);
    now += 1;
    game.NewGame();
    EXPECT_NE(game.State().cardSlots, first);
}

// A bet set before the first game is kept; only a bet of 0 becomes 1.
TEST(HandFlowSeeding, NewGameKeepsAChosenBet) {
    MersenneSource random;
    RecordingView view;
    Game game(view, random);
    game.SetBet(40);
    game.NewGame();
    EXPECT_EQ(game.State().bet, 40);
    EXPECT_EQ(game.Items().bet, 40);
}

}  // namespace
}  // namespace kestrune
