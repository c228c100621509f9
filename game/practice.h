// Practice: hands dealt to the totals the player gets wrong most, each
// decision judged at once. No money, no bet: it is not a game.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "game/cards.h"
#include "game/chance.h"
#include "game/play_observer.h"

namespace kestrune {

// How often the player took `move` on `points` when the other move was the
// better one.
struct MistakeTally {
    PlayerMove move = PlayerMove::Stop;
    int points = 0;
    std::int64_t count = 0;
};

// The totals a practice deals, lowest first.
struct PracticeTotals {
    std::vector<int> totals;
    bool fromMistakes = false;  // false: the default totals, with no mistakes to go by

    // The totals with the most mistakes, up to four, leaving out any with less
    // than a quarter of the most; with no mistakes at all, 14 to 17, where
    // stopping looks safe and drawing is still better.
    static PracticeTotals From(std::span<const MistakeTally> tallies);
};

// A hand's cards, dealt with `random` as the game deals them, that reach
// exactly `total` points with two cards or more; `total` is 4 to 19.
std::vector<CardNumber> DealToTotal(RandomSource& random, int total);

// One answer judged: the hand, the move chosen, and the exact chances of both moves.
struct PracticeVerdict {
    std::vector<CardNumber> cards;
    int points = 0;
    PlayerMove move = PlayerMove::Stop;
    Chance winIfStop;
    Chance winIfDraw;    // one more card, then best play
    bool right = false;  // the move wins at least as often as the other
};

// A run of practice hands. It ends after ten right answers in a row.
class PracticeDrill {
public:
    static constexpr int kRightInARowToFinish = 10;

    // Deals from `totals` (not empty), each as likely.
    PracticeDrill(RandomSource& random, std::vector<int> totals);

    // The hand waiting for an answer.
    const std::vector<CardNumber>& Hand() const { return hand_; }
    int Points() const { return points_; }

    // Judges `move` on the hand and, unless that finished the run, deals the next.
    PracticeVerdict Answer(PlayerMove move);

    bool Finished() const { return rightInARow_ >= kRightInARowToFinish; }
    int Answered() const { return answered_; }
    int Right() const { return right_; }
    int RightInARow() const { return rightInARow_; }

private:
    void DealNext();

    RandomSource& random_;
    std::vector<int> totals_;
    std::vector<CardNumber> hand_;
    int points_ = 0;
    int answered_ = 0;
    int right_ = 0;
    int rightInARow_ = 0;
};

}  // namespace kestrune
