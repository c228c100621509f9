#pragma once

#include <span>
#include <vector>

#include "game/cards.h"
#include "game/decisions.h"

namespace kestrune::history {

// A kept hand as Your hands and the export show it, worked out again from
// its cards by the rules: the points, who won, and each move the player
// chose, judged against the exact odds.
struct ReviewedHand {
    int playerPoints = 0;
    int computerPoints = 0;
    bool won = false;  // a tie is the player's
    std::vector<Decision> decisions;
    int mistakes = 0;   // decisions that were not the best move
    double cost = 0.0;  // what they cost in expectation at the hand's bet
};

ReviewedHand ReviewHand(std::span<const CardNumber> playerCards,
                        std::span<const CardNumber> computerCards, int bet);

}  // namespace kestrune::history
