#include "ui/odds_text.h"

#include "game/game_state.h"
#include "ui/number_texts.h"

namespace kestrune {

namespace {

enum class Moment { NoHand, PlayerDraws, ComputerDeals, Settled };

Moment MomentOf(const GameState& state, const DisplayItems& items) {
    if (state.handOver) return Moment::Settled;
    if (items.computersHand) return Moment::ComputerDeals;
    return state.cardCount > 0 ? Moment::PlayerDraws : Moment::NoHand;
}

QString Percent(const Chance& chance) { return NumberTexts::Percent(chance.Value()); }

}  // namespace

QString OddsText::BestMoveWord(BestMove move) {
        //: The best move in the odds line: "Best: another card (46.3% to win)".
    return move == BestMove::Draw ? tr("another card") : tr("stop");
}

QString OddsText::Line(const GameState& state, const DisplayItems& items) {
    switch (MomentOf(state, items)) {
        case Moment::PlayerDraws: {
            const HandOdds odds = OddsFor(state.handTotal, state.cardCount);
            //: The odds while the player draws: stopping's chance to win, the chance that
            //: another card goes over 21, the best move and its chance to win.
            return tr("Stop: %1 to win · Another card: %2 over 21 · Best: %3 (%4 to win)")
                .arg(Percent(odds.winIfStop), Percent(odds.overIfDraw), BestMoveWord(odds.best),
                     Percent(odds.winWithBestPlay));
        }
        case Moment::Settled:
            // The count lets a language agree its word for points with the total.
            //: After a hand: the share of hands that stopping on these points wins.
            return tr("Stopping on %n wins %1 of hands", nullptr, state.playerTotal)
                .arg(Percent(WinOnStop(state.playerTotal)));
        case Moment::NoHand:
        case Moment::ComputerDeals:
            break;
    }
    return {};
}

}  // namespace kestrune
