/*
 * Pins down the text that Format produces, and the rounding, saturating and UTF-8 helpers, mostly
 * at their edges.
 */
#include "platform/core/format.h"

#include <gtest/gtest.h>

#include <climits>

#include "platform/core/date_time.h"
#include "platform/core/numbers.h"
#include "platform/core/utf8.h"

namespace roost {
namespace {

TEST(Format, WritesEachKindOfArgument) {
  EXPECT_EQ(Format("{1} {0} {2} {3} {4} {{0}}", 7, "birds", 0.1F, true, Weekday::Friday),
            "birds 7 0.1 True Friday {0}");
}

TEST(Format, StylesNumbers) {
  EXPECT_EQ(Format("{0:D2} {0:00} {1:D2} {2:00}", 7, -7, 123), "07 07 -07 123");
  // The #,# style writes zero as nothing at all, where N0 writes 0.
  EXPECT_EQ(Format("{0:#,#}|{1:#,#}|{1:N0}|{0:N1}", 1234567, 0), "1,234,567||0|1,234,567.0");
  EXPECT_EQ(Format("{0:N0} {1:N0} {2:N0} {3:0.##} {3:F2}", 0.5, 1.5, -0.2, 1.5), "0 2 0 1.5 1.50");
  // The smallest value has no positive counterpart in its type, so it cannot simply be negated and
  // written.
  EXPECT_EQ(Format("{0:N0}", LLONG_MIN), "-9,223,372,036,854,775,808");
}

TEST(Format, LeavesABadPlaceholderAsWritten) {
  for (const char* pattern : {"{1}", "{-1}", "{x}", "{}", "{0", "0}", "{0:Q}", "{0:D99999999}"}) {
    EXPECT_EQ(Format(pattern, 1), pattern);
  }
}

TEST(Numbers, RoundHalvesToEvenAndNeverOverflow) {
  EXPECT_EQ(RoundToInt(2.5), 2);
  EXPECT_EQ(RoundHalfEven(0.375, 2), 0.38);
  EXPECT_EQ(RoundToInt(1e30), INT_MAX);
  EXPECT_EQ(SaturatingAdd(INT_MAX, 1), INT_MAX);
  // The true result is 2^31, one more than an int holds.
  EXPECT_EQ(SaturatingSubtract(0, INT_MIN), INT_MAX);
  EXPECT_EQ(SaturatingMultiply(INT_MAX, -2), INT_MIN);
}

TEST(Utf8, CountsCharactersAndReplacesBrokenOnes) {
  EXPECT_EQ(Utf8::Length("aé鳥🐦"), 4);
  EXPECT_EQ(Utf8::Prefix("aé鳥🐦", 3), "aé鳥");
  // Each byte of a broken sequence gets its own replacement: two for the overlong form, three for
  // the surrogate, two for the character cut short.
  EXPECT_EQ(Utf8::Sanitise("é\xC0\xAF|\xED\xA0\x80|\xE9\xB3"), "é��|���|��");
}

}  // namespace
}  // namespace roost
