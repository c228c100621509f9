#pragma once

// The odds of a hand worked out a second way, for the tests: by playing every
// card through the real Game and adding up exact fractions. Nothing here is
// shared with game/odds.cpp but the rules Game itself plays by.

#include <map>
#include <utility>
#include <vector>

#include "game/hand_flow.h"
#include "game/odds.h"
#include "tests/game/fraction.h"
#include "tests/game/scripted.h"

namespace kestrune::testing {

Wide PowerOf13(int exponent);

// Every way the computer's hand can go, dealt through Game::PlayerStops.
struct ComputerHands {
    static constexpr int kUnitDraws = 11;  // chances are kept in 13^-11ths: a hand fills 11 slots
    std::map<int, Wide> weight;            // by final points, in 13^-11ths
    std::map<int, std::vector<CardNumber>> example;  // cards of one hand ending on those points
    int mostCards = 0;
};
const ComputerHands& EveryComputerHand();

// The odds of one hand as Game plays it.
struct ReplayedOdds {
    Fraction winIfStop;
    Fraction overIfDraw;
    Fraction winWithBestPlay;
    BestMove best = BestMove::Stop;
};

// Works out hands card by card, 52 cards a draw, remembering every (points,
// cards) hand it has met.
class HandReplay {
public:
    using Key = std::pair<int, int>;  // points, number of cards

    // A hand dealt by a new game: the first two cards.
    const ReplayedOdds& Dealt(CardNumber first, CardNumber second);
    // A hand of one card, before the second is dealt; the player must draw.
    ReplayedOdds OneCard(CardNumber first);
    // Before the deal.
    Fraction FromDeal();

    const std::map<Key, ReplayedOdds>& Seen() const { return seen_; }

private:
    const ReplayedOdds& Odds(const Game& game);
    Fraction WinOnStop(const Game& game);
    Fraction OverIfDraw(const Game& game);
    Game Fresh() {
        return Game(view_, cards_, [] { return std::int64_t{1'765'432'100}; });
    }

    ScriptedCards cards_;
    RecordingView view_;
    std::map<Key, ReplayedOdds> seen_;
};

}  // namespace kestrune::testing
