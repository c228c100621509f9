#include "history/judged_hand.h"

#include <span>

#include "game/rules.h"

namespace kestrune::history {
namespace {

std::span<const CardNumber> Cards(const QList<qint32>& cards) {
    return {cards.constData(), static_cast<std::size_t>(cards.size())};
}

}  // namespace

JudgedHand Judge(const HandRecord& hand) {
    JudgedHand judged;
    judged.won = !PlayerLoses(PointsOf(Cards(hand.playerCards)), PointsOf(Cards(hand.computerCards)));
    for (const Decision& decision : DecisionsOf(Cards(hand.playerCards))) {
        ++judged.decisions;
        if (decision.IsBest()) {
            ++judged.bestDecisions;
        } else {
            judged.cost += CostOf(decision, hand.bet);
            judged.mistakes.push_back(decision);
        }
    }
    return judged;
}

}  // namespace kestrune::history
