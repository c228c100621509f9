#pragma once

#include <functional>
#include <string>

#include "game/hand_flow.h"
#include "tests/game/scripted.h"

namespace kestrune::testing {

// A game dealt by the game's own generator from a fixed seed, played the way
// the history tests play: take cards below a limit that changes from hand to
// hand (from 12 to 19, so that some decisions are the best and some are not)
// and stake a bet that changes too. The same seed plays the same hands.
class SeededPlay {
public:
    SeededPlay(std::int64_t seed, const std::string& playerName);

    Game& CurrentGame() { return game_; }
    // Starts the game, as the main window does when it is made.
    void Start();
    // Plays one hand to its settlement, then makes ready the next bet. A game
    // whose money is gone starts again (the player says yes).
    void PlayHand();
    // Deals the next hand.
    void DealNext();
    int HandsPlayed() const { return played_; }

private:
    RecordingView view_;
    MersenneSource random_;
    Game game_;
    int played_ = 0;
};

}  // namespace kestrune::testing
