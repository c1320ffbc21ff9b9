/*
 * Checks numbers held as a mantissa times a power of 1000: how they are written, read and
 * calculated. Equality compares values, so 1 at exponent 1 equals 1000.
 */
#include "framework/utilities/big_number.h"

#include <gtest/gtest.h>

#include <climits>

namespace roost {
namespace {

TEST(BigNumber, IsWrittenInThreeForms) {
  const struct {
    BigNumber number;
    const char* plain;
    // This form cuts decimals: 12.3456 gives 12.34, where rounding would give 12.35.
    const char* full;
    const char* spaced;
  } cases[] = {
      {1500, "1.5K", "1500", "1.5 K"},
      {{12.3456, 3}, "12B", "12.34B", "12.3 B"},
      {{123.456, 3}, "123B", "123B", "123 B"},
      {{2, 6}, "2.0bb", "2bb", "2 bb"},
      {{999.9999, 4}, "1,000T", "1000T", "1000 T"},
      {{1, 31}, "1.0e93", "1e93", "1 e93"},
  };
  for (const auto& [number, plain, full, spaced] : cases) {
    EXPECT_EQ(number.ToString(), plain);
    EXPECT_EQ(number.ToString2(), full);
    EXPECT_EQ(number.ToCharacterFormat(), spaced);
  }
}

TEST(BigNumber, ReadsSuffixesAndSurvivesNonsense) {
  EXPECT_EQ(BigNumber("2.5M"), BigNumber(2.5, 2));
  // Double letters continue the suffixes: bb is exponent 6, so zz is 6 + 24 = 30. Exponent 31 is
  // therefore written as e93.
  EXPECT_EQ(BigNumber("1.5 zz"), BigNumber(1.5, 30));
  EXPECT_EQ(BigNumber("750"), BigNumber(750));
  EXPECT_EQ(BigNumber("Bird"), BigNumber::ZERO);
}

TEST(BigNumber, CalculatesAcrossExponents) {
  const BigNumber thousand(1, 1);
  EXPECT_TRUE(thousand != 1000 && !(thousand > 1000) && !(thousand < 1000));
  EXPECT_EQ(thousand - 500, BigNumber(500));
  // 500 * 4 is 2000 at exponent 2, which is carried to 2 at exponent 3.
  EXPECT_EQ(BigNumber(500, 1) * BigNumber(4, 1), BigNumber(2, 3));
  EXPECT_EQ(BigNumber(4, 2) / BigNumber(2, 1), thousand + 1000);
  EXPECT_EQ(BigNumber(100).pow(3), BigNumber(1, 2));
  EXPECT_EQ(BigNumber(4, 2).sqrt(), BigNumber(2, 1));
  EXPECT_THROW(thousand.pow(-1), std::domain_error);
  // Division by zero does not throw, and ToInt stops at the largest int.
  EXPECT_EQ((thousand / 0).ToInt(), INT_MAX);
}

}  // namespace
}  // namespace roost
