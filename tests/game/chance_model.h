#pragma once

// The chances of a hand worked out a third way, for the tests, in doubles by
// plain recursion over the 13 ranks: nothing is shared with game/ but the
// card points written out below.

#include <algorithm>
#include <array>

namespace kestrune::testing::model {

// The points of an ace, the two to ten, the jack, the queen and the king.
inline constexpr int kRankPoints[13] = {11, 2, 3, 4, 5, 6, 7, 8, 9, 10, 2, 3, 4};
inline constexpr int kOver = 22;  // every total over 21

// The computer's final points, 18 to 21, and kOver for over 21: the chance
// of every total in turn, lowest first, each below 18 passed on by one card.
inline std::array<double, kOver + 1> ComputerFinal() {
    std::array<double, kOver + 1> hand{};
    for (int first : kRankPoints) {
        for (int second : kRankPoints)
            hand[first == 11 && second == 11 ? 21 : first + second] += 1.0 / 169;
    }
    for (int points = 0; points < 18; ++points) {
        for (int card : kRankPoints) hand[std::min(points + card, kOver)] += hand[points] / 13;
        hand[points] = 0;
    }
    return hand;
}

// The chance to win on stopping with `points`: the computer goes over 21 or
// ends no higher (a tie is the player's); over 21 the player loses.
inline double WinOnStop(int points) {
    if (points > 21) return 0;
    const auto final = ComputerFinal();
    double win = final[kOver];
    for (int computer = 18; computer <= 21; ++computer)
        if (computer <= points) win += final[computer];
    return win;
}

// Best play from a hand of two cards or more, by points, worked out from 21
// down: below 20 the player may draw.
inline std::array<double, kOver + 1> BestPlayTable() {
    std::array<double, kOver + 1> best{};
    for (int points = 21; points >= 0; --points) {
        best[points] = WinOnStop(points);
        if (points >= 20) continue;
        double draw = 0;
        for (int card : kRankPoints) draw += best[std::min(points + card, kOver)] / 13;
        best[points] = std::max(best[points], draw);
    }
    return best;
}

// One more card on a hand of two cards or more, then best play.
inline double WinIfDraw(int points) {
    const auto best = BestPlayTable();
    double win = 0;
    for (int card : kRankPoints) win += best[std::min(points + card, kOver)] / 13;
    return win;
}

}  // namespace kestrune::testing::model
