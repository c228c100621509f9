#pragma once

#include <span>
#include <vector>

#include "game/cards.h"
#include "game/chance.h"
#include "game/odds.h"
#include "game/play_observer.h"

namespace kestrune {

// A move the player could choose while a hand was dealt: More card while it
// was on, or Stop while More card was on. A Stop at 20, 21 or over 21, where
// More card is off, is forced and is no decision.
struct Decision {
    int cardCount = 0;  // cards in hand when the move was made
    int points = 0;     // their points
    PlayerMove move = PlayerMove::Stop;
    BestMove best = BestMove::Stop;
    Chance moveWin;  // the chance to win with the move taken, then best play
    Chance bestWin;  // the chance to win with the best move
    bool IsBest() const { return moveWin == bestWin; }
};

// Every decision of a hand, in order, from the player's cards as dealt: each
// card after the first two was a More card pressed on the hand before it, and
// the hand ended with a Stop, a decision only below 20 points.
std::vector<Decision> DecisionsOf(std::span<const CardNumber> playerCards);

// What a decision cost in expectation at `bet`: 2 * bet * (bestWin - moveWin),
// 0 when it was the best move.
double CostOf(const Decision& decision, int bet);

}  // namespace kestrune
