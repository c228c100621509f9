#include "game/hand_mistake.h"

namespace kestrune {

std::optional<HandMistake> CostliestMistake(std::span<const CardNumber> playerCards, int bet) {
    std::optional<HandMistake> costliest;
    for (const Decision& decision : DecisionsOf(playerCards)) {
        if (decision.IsBest()) continue;
        const double cost = CostOf(decision, bet);
        if (!costliest || cost > costliest->cost) costliest = HandMistake{decision, cost};
    }
    return costliest;
}

}  // namespace kestrune
