#pragma once

#include <QList>
#include <functional>

#include "game/play_observer.h"
#include "history/hand_history.h"
#include "history/records.h"

namespace kestrune::history {

// Keeps the history of the games played in one window: told by the game of
// each game and settled hand, it writes every hand as soon as it is settled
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

    // How the writing of a settled hand is run: at once unless set. The main
    // window has it run once the settled hand is painted, so that the player
    // never waits for the disk.
    using Scheduler = std::function<void(std::function<void()> write)>;
    void SetScheduler(Scheduler schedule) { schedule_ = std::move(schedule); }
    // Writes the settled hands still waiting for their turn, as before
    // reading the history.
    void WriteWaitingHands();

    void GameStarted(const GameState& state) override;
    void PlayerMoved(const GameState& state, PlayerMove move) override;
    void HandSettled(const GameState& state, const SettledHand& hand) override;

private:
    void EndGame(bool finished);

    HandHistory& history_;
    GameEntry game_;
    Scheduler schedule_;
    QList<HandRecord> waiting_;  // settled, not yet written
};

}  // namespace kestrune::history
