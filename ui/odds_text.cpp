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

QString OddsText::Line(const GameState& state, const DisplayItems& items) {
    switch (MomentOf(state, items)) {
        case Moment::PlayerDraws: {
            const HandOdds odds = OddsFor(state.handTotal, state.cardCount);
            //: The odds while the player draws: the chance to win on Stop, the chance to
            //: win with another card (and best play after it), and the chance that another
            //: card goes over 21. It must stay short: one line of the table, 728 pixels.
            return tr("Stop: %1 to win · Another card: %2 to win, %3 over 21")
                .arg(Percent(odds.winIfStop), Percent(odds.winIfDraw), Percent(odds.overIfDraw));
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
