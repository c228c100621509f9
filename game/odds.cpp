#include "game/odds.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "game/cards.h"
#include "game/rules.h"

namespace kestrune {

namespace {

// Every total over 21 plays alike, so they share one place in the tables.
constexpr int kOver = kTwentyOne + 1;
constexpr int Place(int total) { return std::min(total, kOver); }

// Chances by the hand's points.
using Totals = std::array<Chance, kOver + 1>;

// The 13 ranks grouped by points, 2 to 11: the jack, queen and king share
// 2, 3 and 4 points with the pip cards.
struct PointClass {
    int points = 0;
    int ranks = 0;
};
constexpr std::array<PointClass, 10> kClasses = [] {
    std::array<PointClass, 10> classes{};
    for (int i = 0; i < 10; ++i) classes[i].points = i + 2;
    for (CardNumber card = 1; card <= 13; ++card) ++classes[CardPoints(card) - 2].ranks;
    return classes;
}();

// The chances of the hand after one more card, its card number `cardCount`.
constexpr Totals DealToAll(const Totals& hand, int cardCount) {
    Totals next{};
    for (int total = 0; total <= kOver; ++total) {
        for (const auto& [points, ranks] : kClasses) {
            const int after = Place(AddCardPoints(total, points, cardCount));
            next[after] = next[after] + hand[total].ThenOneOf(ranks);
        }
    }
    return next;
}

constexpr ComputerOutcome ComputeComputerFinal() {
    Totals hand{};
    hand[0] = Chance::Certain();
    hand = DealToAll(hand, 1);
    hand = DealToAll(hand, 2);
    // One card at a time below 18. A card only adds points, so one pass from the
    // lowest total up plays every hand to its end; from the third card on the
    // two-aces rule no longer applies.
    for (int total = 0; total < kComputerStands; ++total) {
        const Chance here = hand[total];
        hand[total] = Chance();
        for (const auto& [points, ranks] : kClasses) {
            hand[Place(total + points)] = hand[Place(total + points)] + here.ThenOneOf(ranks);
        }
    }
    return {hand[18], hand[19], hand[20], hand[21], hand[kOver]};
}

// The computer's final points, with every total over 21 at kOver.
constexpr Totals ComputerTotals(const ComputerOutcome& c) {
    Totals totals{};
    totals[18] = c.stands18;
    totals[19] = c.stands19;
    totals[20] = c.stands20;
    totals[21] = c.stands21;
    totals[kOver] = c.over21;
    return totals;
}

struct Tables {
    ComputerOutcome computer;
    Totals winOnStop;
    // For two cards or more, where only the points matter.
    Totals bestPlay;
    std::array<BestMove, kOver + 1> bestMove{};
    Chance fromDeal;
};

constexpr Chance AfterDraw(const Totals& bestPlay, int total, int cardCount);

// Best play from a hand whose best play with two cards or more is in `bestPlay`.
constexpr Chance BestPlay(const Totals& bestPlay, int total, int cardCount) {
    // Stopping needs two cards: with fewer the player must draw.
    if (cardCount < 2) return AfterDraw(bestPlay, total, cardCount);
    return bestPlay[Place(total)];
}

// Best play from the hand after one more card.
constexpr Chance AfterDraw(const Totals& bestPlay, int total, int cardCount) {
    Chance win;
    for (const auto& [points, ranks] : kClasses) {
        const int after = AddCardPoints(total, points, cardCount + 1);
        win = win + BestPlay(bestPlay, after, cardCount + 1).ThenOneOf(ranks);
    }
    return win;
}

constexpr Tables BuildTables() {
    Tables t;
    t.computer = ComputeComputerFinal();
    const Totals computer = ComputerTotals(t.computer);
    for (int player = 0; player <= kOver; ++player) {
        for (int c = 0; c <= kOver; ++c) {
            if (!PlayerLoses(player, c)) t.winOnStop[player] = t.winOnStop[player] + computer[c];
        }
    }
    // From the highest total down, so that every hand a card can lead to is known.
    for (int total = kOver; total >= 0; --total) {
        t.bestPlay[total] = t.winOnStop[total];
        t.bestMove[total] = BestMove::Stop;
        if (total >= kLeftButtonLimit) continue;
        const Chance draw = AfterDraw(t.bestPlay, total, 2);
        if (draw > t.winOnStop[total]) {
            t.bestPlay[total] = draw;
            t.bestMove[total] = BestMove::Draw;
        }
    }
    t.fromDeal = AfterDraw(t.bestPlay, 0, 0);
    return t;
}

// Worked out by the compiler: a draw too many for Chance would stop the build.
constexpr Tables kTables = BuildTables();

}  // namespace

const ComputerOutcome& ComputerFinal() { return kTables.computer; }

Chance WinOnStop(int playerTotal) {
    if (playerTotal < 0) throw std::invalid_argument("no such hand");
    return kTables.winOnStop[Place(playerTotal)];
}

HandOdds OddsFor(int handTotal, int cardCount) {
    if (handTotal < 0 || cardCount < 0) throw std::invalid_argument("no such hand");
    HandOdds odds;
    odds.winIfStop = kTables.winOnStop[Place(handTotal)];
    for (const auto& [points, ranks] : kClasses) {
        if (AddCardPoints(handTotal, points, cardCount + 1) > kTwentyOne) {
            odds.overIfDraw = odds.overIfDraw + Chance::Certain().ThenOneOf(ranks);
        }
    }
    odds.winIfDraw = AfterDraw(kTables.bestPlay, handTotal, cardCount);
    if (cardCount < 2) {
        odds.winWithBestPlay = odds.winIfDraw;
        odds.best = BestMove::Draw;
    } else {
        odds.winWithBestPlay = kTables.bestPlay[Place(handTotal)];
        odds.best = kTables.bestMove[Place(handTotal)];
    }
    return odds;
}

Chance WinFromDeal() { return kTables.fromDeal; }

double HouseEdge() { return WinFromDeal().Complement().Value() - WinFromDeal().Value(); }

}  // namespace kestrune
