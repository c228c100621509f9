#pragma once

#include <stdexcept>
#include <string>
#include <utility>

#include "game/uint128.h"

namespace kestrune {

// What only the tests need of UInt128: the remainder as an operator, and adding to.
constexpr UInt128 operator%(UInt128 a, UInt128 b) { return UInt128::Divide(a, b).remainder; }
constexpr UInt128& operator+=(UInt128& a, UInt128 b) { return a = a + b; }

}  // namespace kestrune

namespace kestrune::testing {

using Wide = UInt128;

// In decimal digits.
inline std::string DecimalText(Wide n) {
    std::string text;
    do {
        const auto [rest, digit] = Wide::Divide(n, 10);
        text.insert(text.begin(), static_cast<char>('0' + digit.Low()));
        n = rest;
    } while (n != 0);
    return text;
}

// Rounded to the nearest double.
inline double ToDouble(Wide n) {
    return static_cast<double>((n >> 64).Low()) * 18446744073709551616.0 +
           static_cast<double>(n.Low());
}

// An exact fraction between 0 and a few, always in lowest terms, for the tests'
// own sums. Every step checks for overflow instead of wrapping round.
class Fraction {
public:
    Fraction() = default;
    Fraction(Wide numerator, Wide denominator) : num_(numerator), den_(denominator) {
        if (den_ == 0) throw std::domain_error("a fraction over 0");
        const Wide divisor = Gcd(num_, den_);
        num_ = num_ / divisor;
        den_ = den_ / divisor;
    }

    Wide Numerator() const { return num_; }
    Wide Denominator() const { return den_; }

    Fraction operator+(const Fraction& other) const {
        const Wide common = Lcm(den_, other.den_);
        return {Add(Times(num_, common / den_), Times(other.num_, common / other.den_)), common};
    }
    Fraction Over(Wide divisor) const { return {num_, Times(den_, divisor)}; }

    bool operator==(const Fraction&) const = default;
    bool operator<(const Fraction& other) const {
        const Wide common = Lcm(den_, other.den_);
        return Times(num_, common / den_) < Times(other.num_, common / other.den_);
    }

    std::string Text() const { return DecimalText(num_) + "/" + DecimalText(den_); }

private:
    static Wide Times(Wide a, Wide b) {
        const Wide product = a * b;
        if (a != 0 && product / a != b) throw std::overflow_error("fraction product");
        return product;
    }
    static Wide Add(Wide a, Wide b) {
        const Wide sum = a + b;
        if (sum < a) throw std::overflow_error("fraction sum");
        return sum;
    }
    static Wide Gcd(Wide a, Wide b) {
        while (b != 0) a = std::exchange(b, a % b);
        return a;
    }
    static Wide Lcm(Wide a, Wide b) { return Times(a / Gcd(a, b), b); }

    Wide num_ = 0;
    Wide den_ = 1;
};

}  // namespace kestrune::testing
