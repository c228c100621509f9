#include "history/reviewed_hand.h"

#include "game/rules.h"

namespace kestrune::history {

ReviewedHand ReviewHand(std::span<const CardNumber> playerCards,
                        std::span<const CardNumber> computerCards, int bet) {
    ReviewedHand hand;
    hand.playerPoints = PointsOf(playerCards);
    hand.computerPoints = PointsOf(computerCards);
    hand.won = !PlayerLoses(hand.playerPoints, hand.computerPoints);
    hand.decisions = DecisionsOf(playerCards);
    for (const Decision& decision : hand.decisions) {
        if (decision.IsBest()) continue;
        ++hand.mistakes;
        hand.cost += CostOf(decision, bet);
    }
    return hand;
}

}  // namespace kestrune::history
