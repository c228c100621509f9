#pragma once

#include <span>
#include <vector>

#include "game/cards.h"
#include "game/chance.h"
#include "game/odds.h"
#include "game/play_observer.h"

namespace kestrune {

struct Decision {
    int cardCount;      // cards in hand when the move was made
    int points;         // their points
    PlayerMove move;    // PlayerMove::Draw or PlayerMove::Stop
    BestMove best;      // from OddsFor
    Chance moveWin;     // chance to win with the move taken, then best play
    Chance bestWin;     // chance to win with the best move (winWithBestPlay)
    bool IsBest() const { return moveWin == bestWin; }
};
// Every decision of a hand, in order, from the player's cards as dealt.
std::vector<Decision> DecisionsOf(std::span<const CardNumber> playerCards);
// What a decision cost in expectation at `bet`: 2 * bet * (bestWin - moveWin), 0 when best.
double CostOf(const Decision& decision, int bet);

}  // namespace kestrune
