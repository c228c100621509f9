/*
 * Works a kept hand out again from its cards: each side's points, the result, and the player's
 * decisions, with mistakes counted and their expected cost summed at the bet.
 */
#include "history/hand_judgement.h"

#include "game/rules.h"

namespace kestrune::history {

int PointsOf(std::span<const CardNumber> cards) {
    int points = 0;
    int count = 0;
    // Each card is added with the count of cards so far, so the order of the cards changes the
    // points.
    for (const CardNumber card : cards) points = AddCardPoints(points, CardPoints(card), ++count);
    return points;
}

JudgedHand Judge(std::span<const CardNumber> playerCards,
                 std::span<const CardNumber> computerCards, int bet) {
    JudgedHand hand;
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
