#pragma once

#include "game/play_observer.h"
#include "history/hand_history.h"
#include "history/records.h"

namespace kestrune::history {

// Keeps the history of the games played in one window: told by the game of
// each game and settled hand, it writes every hand the moment it is settled
// (its decisions are worked out from its cards). A game ends abandoned when the
// next one starts or the recorder goes, unless FinishGame ended it first.
class GameRecorder final : public PlayObserver {
public:
    explicit GameRecorder(HandHistory& history);
    ~GameRecorder() override;
    GameRecorder(const GameRecorder&) = delete;
    GameRecorder& operator=(const GameRecorder&) = delete;

    // Finish game: the game in play ends as finished.
    void FinishGame();

    void GameStarted(const GameState& state) override;
    void PlayerMoved(const GameState& state, PlayerMove move) override;
    void HandSettled(const GameState& state, const SettledHand& hand) override;

private:
    void EndGame(bool finished);

    HandHistory& history_;
    GameEntry game_;
};

}  // namespace kestrune::history
