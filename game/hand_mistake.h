// The move of a settled hand that cost the player most, for the line that
// points it out.
#pragma once

#include <optional>
#include <span>

#include "game/cards.h"
#include "game/decisions.h"

namespace kestrune {

// A decision that was not the best move, and what it cost.
struct HandMistake {
    Decision decision;
    double cost = 0;  // in money at the hand's bet, in expectation
};

// The costliest decision of a hand that was not the best move, from the
// player's cards as dealt; none when every decision was. The first of equal
// costs is named. Under these rules a hand has at most one: a wrong Stop ends
// the hand, and a wrong draw (on 18 or 19) leaves 20 or more, where the player
// may not draw.
std::optional<HandMistake> CostliestMistake(std::span<const CardNumber> playerCards, int bet);

}  // namespace kestrune
