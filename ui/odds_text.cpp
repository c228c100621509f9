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
    return move == BestMove::Draw ? tr("draw") : tr("stop");
}

QString OddsText::Line(const GameState& state, const DisplayItems& items) {
    switch (MomentOf(state, items)) {
        case Moment::PlayerDraws: {
            const HandOdds odds = OddsFor(state.handTotal, state.cardCount);
            return tr("Stop: %1 to win · Card: %2 over 21 · Best: %3, %4")
                .arg(Percent(odds.winIfStop), Percent(odds.overIfDraw), BestMoveWord(odds.best),
                     Percent(odds.winWithBestPlay));
        }
        case Moment::Settled:
            // The count lets a language agree its word for points with the total.
            return tr("Stopping at %n wins %1 of hands", nullptr, state.playerTotal)
                .arg(Percent(WinOnStop(state.playerTotal)));
        case Moment::NoHand:
        case Moment::ComputerDeals:
            break;
    }
    return {};
}

}  // namespace kestrune
