#pragma once

#include <span>
#include <vector>

#include "game/cards.h"
#include "game/decisions.h"

namespace kestrune::history {

// A kept hand worked out again from its cards by the rules: its points, who
// won, and each move the player chose, judged against the exact odds.
struct JudgedHand {
    int playerPoints = 0;
    int computerPoints = 0;
    bool won = false;  // a tie is the player's
    std::vector<Decision> decisions;
    int mistakes = 0;   // decisions that were not the best move
    double cost = 0.0;  // what they cost in expectation at the hand's bet
};

// The points of cards dealt in this order (two aces as the first two are 21).
int PointsOf(std::span<const CardNumber> cards);

JudgedHand Judge(std::span<const CardNumber> playerCards,
                 std::span<const CardNumber> computerCards, int bet);

}  // namespace kestrune::history
