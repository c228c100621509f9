#include "history/game_recorder.h"

#include "game/odds.h"

namespace kestrune::history {
namespace {

QList<qint32> Cards(const std::vector<CardNumber>& cards) {
    return QList<qint32>(cards.begin(), cards.end());
}

Move HistoryMove(PlayerMove move) { return move == PlayerMove::Draw ? Move::Draw : Move::Stop; }

Move HistoryMove(BestMove move) { return move == BestMove::Draw ? Move::Draw : Move::Stop; }

}  // namespace

GameRecorder::GameRecorder(HandHistory& history) : history_(history) {}

GameRecorder::~GameRecorder() { EndGame(false); }

void GameRecorder::FinishGame() { EndGame(true); }

void GameRecorder::EndGame(bool finished) {
    // A game with no hand kept has no row to end.
    if (game_.id != 0) history_.EndGame(game_.id, finished, QDateTime::currentDateTimeUtc());
    game_ = GameEntry();
}

void GameRecorder::GameStarted(const GameState& state) {
    EndGame(false);
    game_.started = QDateTime::currentDateTimeUtc();
    game_.startMoney = state.score;
    decisions_.clear();
}

void GameRecorder::PlayerMoved(const GameState& state, PlayerMove move) {
    const HandOdds odds = OddsFor(state.handTotal, state.cardCount);
    DecisionRecord decision;
    for (int slot = 0; slot < state.cardCount && slot < kCardSlots; ++slot)
        decision.cards.append(state.cardSlots[slot]);
    decision.points = state.handTotal;
    decision.move = HistoryMove(move);
    decision.bestMove = HistoryMove(odds.best);
    decision.moveWin = move == PlayerMove::Draw ? odds.winIfDraw : odds.winIfStop;
    decision.bestWin = odds.winWithBestPlay;
    decisions_.append(decision);
}

void GameRecorder::HandSettled(const GameState& state, const SettledHand& hand) {
    // The name is asked after the first game has started.
    if (game_.id == 0) game_.playerName = QString::fromStdString(state.playerName);
    HandRecord record;
    record.settled = QDateTime::currentDateTimeUtc();
    record.bet = state.bet;
    record.playerCards = Cards(hand.player.cards);
    record.playerPoints = hand.player.points;
    record.computerCards = Cards(hand.computer.cards);
    record.computerPoints = hand.computer.points;
    record.won = hand.result == HandResult::Win;
    record.moneyAfter = state.score;
    record.decisions = decisions_;
    decisions_.clear();
    history_.RecordHand(game_, record);
}

}  // namespace kestrune::history
