#include "game/hand_mistake.h"

#include "game/odds.h"
#include "game/rules.h"

namespace kestrune {

std::optional<HandMistake> CostliestMistake(std::span<const CardNumber> playerCards, int bet) {
    std::optional<HandMistake> costliest;
    int points = 0;
    for (std::size_t dealt = 1; dealt <= playerCards.size(); ++dealt) {
        points = AddCardPoints(points, CardPoints(playerCards[dealt - 1]), int(dealt));
        // With fewer than two cards the player must draw, from 20 on stop.
        if (dealt < 2 || points >= kLeftButtonLimit) continue;
        const HandOdds odds = OddsFor(points, int(dealt));
        // Each card after the second was a More card pressed on the hand before.
        const PlayerMove move = dealt < playerCards.size() ? PlayerMove::Draw : PlayerMove::Stop;
        const Chance moveWin = move == PlayerMove::Draw ? odds.winIfDraw : odds.winIfStop;
        if (moveWin == odds.winWithBestPlay) continue;
        const double cost = 2.0 * bet * (odds.winWithBestPlay.Value() - moveWin.Value());
        if (!costliest || cost > costliest->cost)
            costliest = HandMistake{points, move, moveWin, odds.winWithBestPlay, cost};
    }
    return costliest;
}

}  // namespace kestrune
