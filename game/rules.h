#pragma once

#include <span>

#include "game/cards.h"

namespace kestrune {

// The numbers and sums of a hand, shared by the flow of a hand and the odds.

inline constexpr int kTwentyOne = 21;
inline constexpr int kLeftButtonLimit = 20;  // at this many points the player may not draw
inline constexpr int kComputerStands = 18;   // the computer draws while below this

// The hand's points once a card worth `points` is added as card number `cardCount`.
// Two aces as the first two cards are twenty-one, not twenty-two.
constexpr int AddCardPoints(int handTotal, int points, int cardCount) {
    const int total = handTotal + points;
    return (total == 22 && cardCount == 2) ? kTwentyOne : total;
}

// The points of a hand of `cards`, in the order they were dealt.
constexpr int PointsOf(std::span<const CardNumber> cards) {
    int total = 0;
    int count = 0;
    for (const CardNumber card : cards) total = AddCardPoints(total, CardPoints(card), ++count);
    return total;
}

// The settlement: a tie goes to the player, and a player over 21 loses even when
// the computer is over 21 too.
constexpr bool PlayerLoses(int player, int computer) {
    return (player < computer && computer <= kTwentyOne) || player > kTwentyOne;
}

}  // namespace kestrune
