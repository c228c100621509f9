#include "ui/odds_text.h"

#include <QLocale>

#include "game/game_state.h"

namespace kestrune {

namespace {

enum class Moment { NoHand, PlayerDraws, ComputerDeals, Settled };

Moment MomentOf(const GameState& state, const DisplayItems& items) {
    if (state.handOver) return Moment::Settled;
    if (items.computersHand) return Moment::ComputerDeals;
    return state.cardCount > 0 ? Moment::PlayerDraws : Moment::NoHand;
}

// A chance as a percentage with one decimal, in the session's number format.
QString Percent(const Chance& chance) {
    return QLocale().toString(chance.Value() * 100, 'f', 1) + QLatin1Char('%');
}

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
            return tr("Stopping at %1 wins %2 of hands")
                .arg(state.playerTotal)
                .arg(Percent(WinOnStop(state.playerTotal)));
        case Moment::NoHand:
        case Moment::ComputerDeals:
            break;
    }
    return {};
}

QString OddsText::LeftButtonTip(const GameState& state, const DisplayItems& items) {
    if (MomentOf(state, items) != Moment::PlayerDraws) return Line(state, items);
    const HandOdds odds = OddsFor(state.handTotal, state.cardCount);
    return tr("Another card: %1 over 21 · Best play: %2, %3 to win")
        .arg(Percent(odds.overIfDraw), BestMoveWord(odds.best), Percent(odds.winWithBestPlay));
}

QString OddsText::StopTip(const GameState& state, const DisplayItems& items) {
    if (MomentOf(state, items) != Moment::PlayerDraws) return {};
    return tr("Stop: %1 to win").arg(Percent(OddsFor(state.handTotal, state.cardCount).winIfStop));
}

}  // namespace kestrune
