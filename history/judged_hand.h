#pragma once

#include <vector>

#include "game/decisions.h"
#include "history/records.h"

namespace kestrune::history {

// What the rules make of a settled hand's cards: its result and how each of
// the player's decisions compared with the best move.
struct JudgedHand {
    bool won = false;  // a tie is a win
    int decisions = 0;
    int bestDecisions = 0;
    double cost = 0.0;                // what the mistakes cost in expectation at the hand's bet
    std::vector<Decision> mistakes;   // the decisions that were not the best move
};

JudgedHand Judge(const HandRecord& hand);

}  // namespace kestrune::history
