#pragma once

#include <compare>
#include <cstdint>
#include <stdexcept>

#include "game/uint128.h"

namespace kestrune {

// 128 bits hold every numerator of a Chance (see below).
using ChanceNumber = UInt128;

// The chance of something in a hand, held exactly as a whole number of 13^-19ths.
//
// Each of the 13 ranks comes up with chance 1/13 on every draw (4 of the 52 cards),
// so a run of k cards has a chance of a whole number over 13^k. Every card is worth at
// least 2 points: the player, who draws only below 20, holds at most 10 cards, and the
// computer, which draws only below 18, at most 9. A whole hand is therefore at most
// 19 draws, and 13^-19 is a unit fine enough for every chance of the game. Going one
// draw finer than that is refused (an exception, or a compile error in a constant
// expression), so a result is never rounded.
class Chance {
public:
    static constexpr int kDraws = 19;
    static constexpr ChanceNumber kDenominator = [] {
        ChanceNumber power = 1;
        for (int i = 0; i < kDraws; ++i) power *= 13;
        return power;
    }();
    // 13^19 < 2^71: a sum of two chances or a numerator times 13 is far from overflowing.
    static_assert(kDenominator < (ChanceNumber{1} << 71));

    constexpr Chance() = default;  // no chance at all
    static constexpr Chance Certain() { return Chance(kDenominator); }

    // numerator / 13^19, at most 1.
    static constexpr Chance FromNumerator(ChanceNumber numerator) {
        if (numerator > kDenominator) throw std::domain_error("a chance above 1");
        return Chance(numerator);
    }

    constexpr ChanceNumber Numerator() const { return numerator_; }
    // Rounded, for display only. The quotient is worked out in whole numbers, to
    // 56 bits, so that a certain chance is exactly 1 and none is above it however
    // the floating-point unit rounds (x87 keeps 64 bits where a double has 53).
    constexpr double Value() const {
        constexpr int kBits = 56;  // the numerator, below 2^71, shifted stays below 2^128
        const std::uint64_t scaled = ((numerator_ << kBits) / kDenominator).Low();
        return static_cast<double>(scaled) / static_cast<double>(std::uint64_t{1} << kBits);
    }

    // Both of two events that cannot happen together.
    constexpr Chance operator+(Chance other) const {
        return FromNumerator(numerator_ + other.numerator_);
    }
    // This, and then a draw of one of `ranks` of the 13 ranks.
    constexpr Chance ThenOneOf(int ranks) const {
        if (ranks < 0 || ranks > 13) throw std::domain_error("not a number of ranks");
        const auto [draw, rest] =
            ChanceNumber::Divide(numerator_ * static_cast<std::uint64_t>(ranks), 13);
        if (rest != 0) throw std::domain_error("more draws than 13^-19 can hold");
        return Chance(draw);
    }
    constexpr Chance Complement() const { return Chance(kDenominator - numerator_); }

    constexpr auto operator<=>(const Chance&) const = default;

private:
    constexpr explicit Chance(ChanceNumber numerator) : numerator_(numerator) {}
    ChanceNumber numerator_ = 0;
};

}  // namespace kestrune
