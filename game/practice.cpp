#include "game/practice.h"

#include <algorithm>
#include <limits>
#include <map>
#include <stdexcept>

#include "game/odds.h"
#include "game/rules.h"

namespace kestrune {

namespace {

constexpr int kMostTotals = 4;
constexpr int kLowestTotal = 4;  // two jacks
constexpr int kDefaultTotals[] = {14, 15, 16, 17};

int PointsOf(const std::vector<CardNumber>& cards) {
    int points = 0;
    for (std::size_t i = 0; i < cards.size(); ++i)
        points = AddCardPoints(points, CardPoints(cards[i]), int(i + 1));
    return points;
}

}  // namespace

PracticeTotals PracticeTotals::From(std::span<const MistakeTally> tallies) {
    constexpr std::int64_t kMostCount = std::numeric_limits<std::int64_t>::max();
    std::map<int, std::int64_t> byTotal;
    for (const MistakeTally& tally : tallies) {
        if (tally.count > 0 && tally.points >= kLowestTotal && tally.points < kLeftButtonLimit) {
            // Counts read from a file may be anything: the sum stops at the largest.
            std::int64_t& sum = byTotal[tally.points];
            sum = tally.count > kMostCount - sum ? kMostCount : sum + tally.count;
        }
    }
    if (byTotal.empty())
        return {std::vector<int>(std::begin(kDefaultTotals), std::end(kDefaultTotals)), false};
    std::vector<std::pair<int, std::int64_t>> ranked(byTotal.begin(), byTotal.end());
    // Most mistakes first; of equal counts the lower total, which is met more often.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    const std::int64_t most = ranked.front().second;
    PracticeTotals chosen{{}, true};
    for (const auto& [total, count] : ranked) {
        // count < most / 4, without overflowing 4 * count.
        if (int(chosen.totals.size()) == kMostTotals || count < most / 4 + (most % 4 != 0)) break;
        chosen.totals.push_back(total);
    }
    std::sort(chosen.totals.begin(), chosen.totals.end());
    return chosen;
}

std::vector<CardNumber> DealToTotal(RandomSource& random, int total) {
    if (total < kLowestTotal || total >= kLeftButtonLimit)
        throw std::invalid_argument("not a total the player decides on");
    // Deal as a player who draws until reaching the total would, and deal
    // again when the hand passes it: every hand that reaches the total comes
    // up as often as in play.
    for (;;) {
        std::vector<CardNumber> cards;
        while (cards.size() < 2 || PointsOf(cards) < total) cards.push_back(DrawCard(random));
        if (PointsOf(cards) == total) return cards;
    }
}

PracticeDrill::PracticeDrill(RandomSource& random, std::vector<int> totals)
    : random_(random), totals_(std::move(totals)) {
    if (totals_.empty()) throw std::invalid_argument("no totals to practise");
    DealNext();
}

void PracticeDrill::DealNext() {
    const int total = totals_[random_.Next() % totals_.size()];
    hand_ = DealToTotal(random_, total);
    points_ = total;
}

PracticeVerdict PracticeDrill::Answer(PlayerMove move) {
    const HandOdds odds = OddsFor(points_, int(hand_.size()));
    const Chance moveWin = move == PlayerMove::Draw ? odds.winIfDraw : odds.winIfStop;
    const PracticeVerdict verdict{hand_,          points_,        move,
                                  odds.winIfStop, odds.winIfDraw, moveWin == odds.winWithBestPlay};
    ++answered_;
    if (verdict.right) {
        ++right_;
        ++rightInARow_;
    } else {
        rightInARow_ = 0;
    }
    if (!Finished()) DealNext();
    return verdict;
}

}  // namespace kestrune
