#include "history/game_recorder.h"

#include <utility>

namespace kestrune::history {
namespace {

QList<qint32> Cards(const std::vector<CardNumber>& cards) {
    return QList<qint32>(cards.begin(), cards.end());
}

}  // namespace

GameRecorder::GameRecorder(HandHistory& history) : history_(history) {}

GameRecorder::~GameRecorder() { EndGame(false); }

void GameRecorder::FinishGame() { EndGame(true); }

void GameRecorder::WriteWaitingHands() {
    // In order: the first hand of a game gives the next ones its row.
    const QList<HandRecord> waiting = std::exchange(waiting_, {});
    for (const HandRecord& hand : waiting) history_.RecordHand(game_, hand);
}

void GameRecorder::EndGame(bool finished) {
    WriteWaitingHands();
    // A game with no hand kept has no row to end.
    if (game_.id != 0) history_.EndGame(game_.id, finished, QDateTime::currentDateTimeUtc());
    game_ = GameEntry();
}

void GameRecorder::GameStarted(const GameState& state) {
    EndGame(false);
    game_.started = QDateTime::currentDateTimeUtc();
    game_.startMoney = state.score;
}

// The decisions are worked out again from the cards when the hand is written.
void GameRecorder::PlayerMoved(const GameState&, PlayerMove) {}

void GameRecorder::HandSettled(const GameState& state, const SettledHand& hand) {
    // The name is asked after the first game has started.
    if (game_.id == 0) game_.playerName = QString::fromStdString(state.playerName);
    HandRecord record;
    record.settled = QDateTime::currentDateTimeUtc();
    record.bet = state.bet;
    record.playerCards = Cards(hand.player.cards);
    record.computerCards = Cards(hand.computer.cards);
    record.moneyAfter = state.score;
    waiting_.append(record);
    if (!schedule_) {
        WriteWaitingHands();
    } else if (waiting_.size() == 1) {
        schedule_([this] { WriteWaitingHands(); });
    }
}

}  // namespace kestrune::history
