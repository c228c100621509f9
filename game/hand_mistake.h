// The move of a settled hand that cost the player most, for the line that
// points it out.
#pragma once

#include <optional>
#include <span>

#include "game/cards.h"
#include "game/chance.h"
#include "game/play_observer.h"

namespace kestrune {

// A move that was not the best, and what it cost.
struct HandMistake {
    int points = 0;  // the hand's points when the move was made
    PlayerMove move = PlayerMove::Stop;
    Chance moveWin;  // the chance to win with the move taken, then best play
    Chance bestWin;  // the same with the other move, the best one
    double cost = 0; // in money at the hand's bet, in expectation
};

// The costliest move of a hand that was not the best, from the player's cards
// as dealt; none when every move was. The first of equal costs is named.
// Under these rules a hand has at most one: a wrong Stop ends the hand, and a
// wrong draw (on 18 or 19) leaves 20 or more, where the player may not draw.
std::optional<HandMistake> CostliestMistake(std::span<const CardNumber> playerCards, int bet);

}  // namespace kestrune
