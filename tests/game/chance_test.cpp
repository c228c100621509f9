#include "game/chance.h"

#include <gtest/gtest.h>

namespace kestrune {
namespace {

// Nineteen draws in a row divide exactly; the twentieth would round, and is refused.
TEST(Chance, ExactToNineteenDrawsAndNoFurther) {
    Chance chance = Chance::Certain();
    for (int draw = 0; draw < 19; ++draw) chance = chance.ThenOneOf(1);
    EXPECT_TRUE(chance.Numerator() == 1);
    EXPECT_THROW(chance.ThenOneOf(1), std::domain_error);
    EXPECT_THROW(chance.ThenOneOf(2), std::domain_error);
    EXPECT_EQ(chance.ThenOneOf(13), chance);
}

// A chance never goes above 1: not from a numerator, not from a sum.
TEST(Chance, RefusesMoreThanCertain) {
    EXPECT_THROW(Chance::FromNumerator(Chance::kDenominator + 1), std::domain_error);
    const Chance sevenOf13 = Chance::Certain().ThenOneOf(7);
    EXPECT_THROW(sevenOf13 + sevenOf13, std::domain_error);
    EXPECT_THROW(Chance::Certain().ThenOneOf(14), std::domain_error);
    EXPECT_EQ(sevenOf13 + sevenOf13.Complement(), Chance::Certain());
}

// Sums and order are exact where doubles would not tell the two apart.
TEST(Chance, ExactWhereDoublesAreNot) {
    const Chance unit = Chance::FromNumerator(1);
    const Chance oneOf13 = Chance::Certain().ThenOneOf(1);
    EXPECT_LT(oneOf13, oneOf13 + unit);
    EXPECT_EQ((oneOf13 + unit).Value(), oneOf13.Value());
    EXPECT_NEAR(oneOf13.Value(), 1.0 / 13, 1e-16);
}

}  // namespace
}  // namespace kestrune
