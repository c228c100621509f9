#include "game/uint128.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "tests/game/fraction.h"

namespace kestrune {
namespace {

using testing::DecimalText;
using testing::ToDouble;

constexpr std::uint64_t kAllOnes = std::numeric_limits<std::uint64_t>::max();
constexpr UInt128 kTwoTo64 = UInt128::FromHalves(1, 0);
constexpr UInt128 kLargest = UInt128::FromHalves(kAllOnes, kAllOnes);

constexpr UInt128 PowerOf13(int exponent) {
    UInt128 power = 1;
    for (int i = 0; i < exponent; ++i) power *= 13;
    return power;
}

// Worked out by the compiler, as game/odds.cpp works out its tables.
static_assert(PowerOf13(19) / 13 == PowerOf13(18));
static_assert(PowerOf13(19) % 13 == 0);
static_assert(PowerOf13(19) < (UInt128(1) << 71));

struct Case {
    const char* what;
    UInt128 result;
    const char* expected;  // in decimal, worked out elsewhere (Python)
};

// Every carry, borrow and wrap between the halves, and both ways of dividing:
// by a divisor of 32 bits and by a wider one.
TEST(UInt128, ArithmeticAcrossTheHalves) {
    const Case cases[] = {
        {"a carry into the high half", UInt128(kAllOnes) + 1, "18446744073709551616"},
        {"a borrow from the high half", kTwoTo64 - 1, "18446744073709551615"},
        {"0 - 1 wraps round", UInt128() - 1, "340282366920938463463374607431768211455"},
        {"the largest + 1 wraps round", kLargest + 1, "0"},
        {"two 64-bit numbers multiplied", UInt128(kAllOnes) * kAllOnes,
         "340282366920938463426481119284349108225"},
        {"2^64 squared wraps round", kTwoTo64 * kTwoTo64, "0"},
        {"13^19", PowerOf13(19), "1461920290375446110677"},
        {"a high half times a low one", UInt128::FromHalves(3, 5) * 7, "387381625547900583971"},
        {"by 13: 13^19 / 13", PowerOf13(19) / 13, "112455406951957393129"},
        {"by 13: a remainder", (PowerOf13(19) + 5) % 13, "5"},
        {"by 2^32 - 1: quotient", (UInt128(1) << 96 | 0xFFFF'FFFF) / 0xFFFF'FFFF,
         "18446744078004518914"},
        {"by 2^32 - 1: remainder", (UInt128(1) << 96 | 0xFFFF'FFFF) % 0xFFFF'FFFF, "1"},
        {"by 2^64 + 1: quotient", kLargest / (kTwoTo64 + 1), "18446744073709551615"},
        {"by 2^64 + 1: remainder", kLargest % (kTwoTo64 + 1), "0"},
        {"by 2^70 + 3: quotient", (PowerOf13(19) * 7 + 12) / ((UInt128(1) << 70) + 3), "8"},
        {"by 2^70 + 3: remainder", (PowerOf13(19) * 7 + 12) % ((UInt128(1) << 70) + 3),
         "788709066888832347335"},
        {"a shift across the halves", UInt128(0b101) << 63, "46116860184273879040"},
        {"a shift back", (UInt128(0b101) << 63) >> 62, "10"},
        {"a shift by 64 or more", kLargest >> 100, "268435455"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DecimalText(c.result), c.expected) << c.what;
    }
}

// The high half decides the order before the low half does.
TEST(UInt128, OrderByHighHalfFirst) {
    EXPECT_LT(UInt128(kAllOnes), kTwoTo64);
    EXPECT_GT(UInt128::FromHalves(2, 0), UInt128::FromHalves(1, kAllOnes));
    EXPECT_EQ(UInt128::FromHalves(1, 7), kTwoTo64 + 7);
    EXPECT_NE(UInt128::FromHalves(1, 7), UInt128(7));
}

// A shift takes any count from 0 to 127, on either side of the halves' seam,
// and refuses any other, where the built-in types have no defined result.
TEST(UInt128, ShiftsByZeroTo127) {
    const Case cases[] = {
        {"1 << 0", UInt128(1) << 0, "1"},
        {"1 << 63", UInt128(1) << 63, "9223372036854775808"},
        {"1 << 64", UInt128(1) << 64, "18446744073709551616"},
        {"1 << 65", UInt128(1) << 65, "36893488147419103232"},
        {"1 << 127", UInt128(1) << 127, "170141183460469231731687303715884105728"},
        {"the largest << 127", kLargest << 127, "170141183460469231731687303715884105728"},
        {"the largest >> 0", kLargest >> 0, "340282366920938463463374607431768211455"},
        {"the largest >> 63", kLargest >> 63, "36893488147419103231"},
        {"the largest >> 64", kLargest >> 64, "18446744073709551615"},
        {"the largest >> 127", kLargest >> 127, "1"},
        {"2^64 >> 1", kTwoTo64 >> 1, "9223372036854775808"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DecimalText(c.result), c.expected) << c.what;
    }
    for (const int bits : {-1, 128, 192}) {
        EXPECT_THROW(UInt128(1) << bits, std::out_of_range) << bits;
        EXPECT_THROW(kLargest >> bits, std::out_of_range) << bits;
    }
}

TEST(UInt128, ToDoubleAndDivisionByZero) {
    EXPECT_EQ(ToDouble(UInt128(1) << 100), 1267650600228229401496703205376.0);
    EXPECT_EQ(ToDouble(kLargest), 340282366920938463463374607431768211455.0);
    EXPECT_EQ(ToDouble(UInt128(12345)), 12345.0);
    EXPECT_THROW(UInt128(5) / 0, std::domain_error);
    EXPECT_THROW(kLargest % UInt128(), std::domain_error);
}

}  // namespace
}  // namespace kestrune
