#pragma once

#include <compare>
#include <cstdint>
#include <stdexcept>

namespace kestrune {

// An unsigned whole number of 128 bits, made of two 64-bit halves, for exact
// chances. Standard C++ only, so that it builds with any compiler and on 32-bit
// targets; everything is constexpr, so tables of chances can be worked out by
// the compiler. Arithmetic wraps round modulo 2^128 like the built-in unsigned
// types; callers that must not wrap check for it (see Chance).
class UInt128 {
public:
    constexpr UInt128() = default;
    // Implicit, as a built-in unsigned type widens.
    constexpr UInt128(std::uint64_t low) : low_(low) {}
    static constexpr UInt128 FromHalves(std::uint64_t high, std::uint64_t low) {
        UInt128 number(low);
        number.high_ = high;
        return number;
    }

    constexpr std::uint64_t Low() const { return low_; }

    // The halves in this order compare the numbers.
    constexpr auto operator<=>(const UInt128&) const = default;

    friend constexpr UInt128 operator+(UInt128 a, UInt128 b) {
        const std::uint64_t low = a.low_ + b.low_;
        return FromHalves(a.high_ + b.high_ + (low < a.low_ ? 1 : 0), low);
    }
    friend constexpr UInt128 operator-(UInt128 a, UInt128 b) {
        return FromHalves(a.high_ - b.high_ - (a.low_ < b.low_ ? 1 : 0), a.low_ - b.low_);
    }
    friend constexpr UInt128 operator*(UInt128 a, UInt128 b) {
        UInt128 product = WideProduct(a.low_, b.low_);
        product.high_ += a.high_ * b.low_ + a.low_ * b.high_;
        return product;
    }
    friend constexpr UInt128 operator|(UInt128 a, UInt128 b) {
        return FromHalves(a.high_ | b.high_, a.low_ | b.low_);
    }
    // Shifts by 0 to 127 bits. Any other count throws std::out_of_range (a
    // compile error in a constant expression), as a shift of a built-in type
    // by its width or more has no defined result.
    friend constexpr UInt128 operator<<(UInt128 a, int bits) {
        CheckShift(bits);
        if (bits == 0) return a;  // below, a half shifted by 64 would have no defined result
        if (bits >= 64) return FromHalves(a.low_ << (bits - 64), 0);
        return FromHalves(a.high_ << bits | a.low_ >> (64 - bits), a.low_ << bits);
    }
    friend constexpr UInt128 operator>>(UInt128 a, int bits) {
        CheckShift(bits);
        if (bits == 0) return a;
        if (bits >= 64) return UInt128(a.high_ >> (bits - 64));
        return FromHalves(a.high_ >> bits, a.low_ >> bits | a.high_ << (64 - bits));
    }

    constexpr UInt128& operator-=(UInt128 other) { return *this = *this - other; }
    constexpr UInt128& operator*=(UInt128 other) { return *this = *this * other; }

    struct Division;
    // Throws std::domain_error on a division by 0.
    static constexpr Division Divide(UInt128 dividend, UInt128 divisor);

private:
    static constexpr void CheckShift(int bits) {
        if (bits < 0 || bits > 127) throw std::out_of_range("a shift by less than 0 or over 127");
    }

    // The whole product of two 64-bit numbers, from four products of 32-bit halves.
    static constexpr UInt128 WideProduct(std::uint64_t a, std::uint64_t b) {
        constexpr std::uint64_t kHalf = 0xFFFF'FFFF;
        const std::uint64_t lowLow = (a & kHalf) * (b & kHalf);
        const std::uint64_t highLow = (a >> 32) * (b & kHalf);
        const std::uint64_t lowHigh = (a & kHalf) * (b >> 32);
        const std::uint64_t highHigh = (a >> 32) * (b >> 32);
        // The middle column holds at most three 32-bit numbers: no carry is lost.
        const std::uint64_t middle = (lowLow >> 32) + (highLow & kHalf) + (lowHigh & kHalf);
        return FromHalves(highHigh + (highLow >> 32) + (lowHigh >> 32) + (middle >> 32),
                          (middle << 32) | (lowLow & kHalf));
    }

    std::uint64_t high_ = 0;
    std::uint64_t low_ = 0;
};

struct UInt128::Division {
    UInt128 quotient;
    UInt128 remainder;
};

constexpr UInt128::Division UInt128::Divide(UInt128 dividend, UInt128 divisor) {
    if (divisor == UInt128()) throw std::domain_error("a division by 0");
    Division result;
    if (divisor.high_ == 0 && divisor.low_ <= 0xFFFF'FFFF) {
        // A divisor of 32 bits, the common case (13 for a draw): long division
        // by 32-bit digits, where every step fits in 64 bits.
        std::uint64_t remainder = 0;
        for (int shift = 96; shift >= 0; shift -= 32) {
            const std::uint64_t digit = ((dividend >> shift).low_) & 0xFFFF'FFFF;
            const std::uint64_t part = remainder << 32 | digit;
            result.quotient = result.quotient | UInt128(part / divisor.low_) << shift;
            remainder = part % divisor.low_;
        }
        result.remainder = remainder;
        return result;
    }
    // Any other divisor: long division one bit at a time.
    for (int bit = 127; bit >= 0; --bit) {
        result.remainder = result.remainder << 1 | ((dividend >> bit).low_ & 1);
        if (result.remainder >= divisor) {
            result.remainder -= divisor;
            result.quotient = result.quotient | UInt128(1) << bit;
        }
    }
    return result;
}

constexpr UInt128 operator/(UInt128 a, UInt128 b) { return UInt128::Divide(a, b).quotient; }

}  // namespace kestrune
