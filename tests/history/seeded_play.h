#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/hand_flow.h"
#include "tests/game/scripted.h"

namespace kestrune::testing {

// A button the player pressed: More card or Stop, with the hand on the table
// then and whether More card was on, as the window showed it.
struct Press {
    PlayerMove move = PlayerMove::Stop;
    int points = 0;
    int cards = 0;
    bool moreCardOn = false;
};

// A game dealt by the game's own generator from a fixed seed, played the way
// the history tests play: take cards below a limit that changes from hand to
// hand (from 12 to 20, so that some decisions are the best and some are not,
// drawing on 19 among them), then press Stop, also when the hand has reached
// 20 or more and More card is off; and stake a bet that changes too. The same
// seed plays the same hands.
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
    // Plays `count` hands: the first on the cards on the table, each of the
    // others dealt first.
    void PlayHands(int count);
    int HandsPlayed() const { return played_; }
    // The buttons pressed in the hand played last, in order.
    const std::vector<Press>& Presses() const { return presses_; }

private:
    RecordingView view_;
    MersenneSource random_;
    Game game_;
    int played_ = 0;
    std::vector<Press> presses_;
};

}  // namespace kestrune::testing
