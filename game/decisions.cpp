#include "game/decisions.h"

#include "game/rules.h"

namespace kestrune {
namespace {

constexpr int kDealtCards = 2;

Decision Judged(int cardCount, int points, PlayerMove move) {
    const HandOdds odds = OddsFor(points, cardCount);
    return {cardCount,
            points,
            move,
            odds.best,
            move == PlayerMove::Draw ? odds.winIfDraw : odds.winIfStop,
            odds.winWithBestPlay};
}

}  // namespace

std::vector<Decision> DecisionsOf(std::span<const CardNumber> playerCards) {
    std::vector<Decision> decisions;
    int points = 0;
    int count = 0;
    for (const CardNumber card : playerCards) {
        // A card beyond the two dealt was drawn on the hand before it.
        if (count >= kDealtCards && points < kLeftButtonLimit)
            decisions.push_back(Judged(count, points, PlayerMove::Draw));
        ++count;
        points = AddCardPoints(points, CardPoints(card), count);
    }
    if (count >= kDealtCards && points < kLeftButtonLimit)
        decisions.push_back(Judged(count, points, PlayerMove::Stop));
    return decisions;
}

double CostOf(const Decision& decision, int bet) {
    if (decision.IsBest()) return 0.0;
    return 2.0 * bet * (decision.bestWin.Value() - decision.moveWin.Value());
}

}  // namespace kestrune
