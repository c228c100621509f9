#pragma once

#include <cstdint>
#include <random>

namespace kestrune {

// One card of a 52-card pack, 1 to 52. It is also the index of the card's picture.
// Suit: (n - 1) / 13 — 0 clubs, 1 diamonds, 2 hearts, 3 spades.
// Rank: n % 13 — 1 ace, 2..10 pip cards, 11 jack, 12 queen, 0 king.
using CardNumber = std::int32_t;

inline constexpr int kCardsInPack = 52;

enum class Suit { Clubs, Diamonds, Hearts, Spades };

constexpr Suit CardSuit(CardNumber n) { return static_cast<Suit>((n - 1) / 13); }
constexpr int CardRank(CardNumber n) { return n % 13; }

// Points under the Russian-style count: king 4, queen 3, jack 2, ace always 11,
// pip cards their face value.
constexpr int CardPoints(CardNumber n) {
    switch (CardRank(n)) {
        case 0:
            return 4;  // king
        case 1:
            return 11;  // ace
        case 11:
            return 2;  // jack
        case 12:
            return 3;  // queen
        default:
            return CardRank(n);
    }
}

// The source of random values behind the draw. Every value is non-negative and
// has at least 31 significant bits; tests replace it to deal chosen cards.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void Seed(std::int64_t seconds) = 0;
    virtual std::uint32_t Next() = 0;
};

// The game's generator: the 32-bit Mersenne Twister (std::mt19937), whose whole
// 32-bit output is used. Seeded with the calendar time, so two games started in
// the same second deal the same cards.
class MersenneSource final : public RandomSource {
public:
    void Seed(std::int64_t seconds) override;
    std::uint32_t Next() override;

private:
    std::mt19937 engine_;
};

// The next card: the generator's value modulo 52, plus 1. Every draw is
// independent; the same card can come up twice in one hand.
CardNumber DrawCard(RandomSource& random);

}  // namespace kestrune
