/*
 * Calculates with a mantissa and a power of 1000, and converts the pair to and from suffixed text.
 * Sums, comparisons and quotients first bring both mantissas to the larger exponent through
 * `Aligned`; products add the exponents instead. Results of the four operations then pass through
 * `Normalize`, which the text forms also apply to a copy before they choose a suffix.
 */
#include "framework/utilities/big_number.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "platform/core/parse.h"

namespace roost {
namespace {

constexpr double kThousand = 1000;
constexpr int kLastRank = 30;
constexpr double kWrittenInFullBelow = 10'000'000;

std::string Suffix(int rank) {
  constexpr std::string_view kLetters = "KMBT";
  if (rank <= 0) return "";
  if (rank <= std::ssize(kLetters)) return {kLetters[rank - 1]};
  if (rank > kLastRank) return Format("e{0}", std::int64_t{3} * rank);
  // Rank 5 gives "aa" and rank 30 gives "zz"; rank 31 has no letter left and is written "e93"
  // above.
  return std::string(2, static_cast<char>('a' + rank - std::ssize(kLetters) - 1));
}

BigNumber Normalized(BigNumber number) {
  number.Normalize();
  return number;
}

/// The mantissa that `number` has at the larger of its own exponent and `other`'s.
double Aligned(BigNumber number, BigNumber other) {
  // 5 beside a number in thousands becomes 0.005. The loop stops at zero, so a huge gap between
  // the exponents does not keep it running.
  for (int rank = number.m; rank < other.m && number.v != 0; ++rank) number.v /= kThousand;
  return number.v;
}

/// The mantissa in `width` characters when it has one or two whole digits, else in three.
std::string ShortMantissa(double mantissa, int decimals, std::size_t width) {
  const std::string text = Format("{0:0.###}", RoundHalfEven(mantissa, decimals));
  const std::size_t point = text.find('.');
  // Without a point there is nothing to cut: a mantissa may have been rounded up to 1000.
  return point == text.npos ? text : text.substr(0, point <= 2 ? width : point);
}

}  // namespace

BigNumber BigNumber::ParseFromCharacterFormat(std::string_view text) {
  BigNumber number;
  for (int rank = 1; rank <= kLastRank && number.m == 0; ++rank) {
    if (text.find(Suffix(rank)) != text.npos) number.m = rank;
  }
  // Without a suffix `m` is 0 and nothing is cut off. "2.5M" finds rank 2, loses one character and
  // leaves "2.5" to parse.
  if (ParseValue(text.substr(0, text.size() - Suffix(number.m).size()), number.v)) return number;
  Log::Error(Format("\"{0}\" is not a number", text));
  return ZERO;
}

BigNumber BigNumber::Clamp(BigNumber value, BigNumber min, BigNumber max) {
  if (value > max) return max;
  return value < min ? min : value;
}

void BigNumber::Normalize() {
  // Infinity stays infinite however often it is divided, and would drive `m` all the way to its
  // limit.
  if (!std::isfinite(v)) return;
  // {0.5, 1} becomes {500, 0}. Zero and negative mantissas stay below 1, so they run down to an
  // exponent of 0.
  for (; v < 1 && m > 0; --m) v *= kThousand;
  for (; v >= kThousand && m < std::numeric_limits<int>::max(); ++m) v /= kThousand;
}

bool BigNumber::operator>(BigNumber other) const {
  // The operands need not be normalized: {2000, 0} against {1, 1} is compared as 2 against 1.
  return Aligned(*this, other) > Aligned(other, *this);
}

BigNumber BigNumber::add(BigNumber other) const {
  return Normalized({Aligned(*this, other) + Aligned(other, *this), std::max(m, other.m)});
}

BigNumber BigNumber::multiply(BigNumber other) const {
  // 500K times 4K is 2000 at exponent 2, which normalizes to 2 at exponent 3.
  return Normalized({v * other.v, SaturatingAdd(m, other.m)});
}

BigNumber BigNumber::divide(BigNumber other) const {
  // At a shared exponent the powers of 1000 cancel, so the quotient starts at exponent 0: 6M by 3K
  // is 6 / 0.003, or 2K.
  return Normalized(Aligned(*this, other) / Aligned(other, *this));
}

BigNumber BigNumber::pow(int exponent) const {
  if (exponent < 0) throw std::domain_error("Negative exponent");
  BigNumber result = 1;
  for (int step = 0; step < exponent; ++step) result.multiplyPermanent(*this);
  return result;
}

// An odd exponent cannot be halved, so one factor of 1000 moves under the root: {4, 3} gives about
// 63.2 at exponent 1.
BigNumber BigNumber::sqrt() const { return {std::sqrt(m % 2 == 0 ? v : v * kThousand), m / 2}; }

// Each step of the exponent makes three more decimals whole: 1.2346 at exponent 1 is rounded to
// 1.235, which is 1235.
BigNumber BigNumber::RoundToInt() const { return {RoundHalfEven(v, 3 * std::clamp(m, 0, 5)), m}; }

int BigNumber::ToInt() const { return SaturatingCast<int>(ToDouble()); }

std::int64_t BigNumber::ToLong() const { return SaturatingCast<std::int64_t>(ToDouble()); }

double BigNumber::ToDouble() const {
  double value = v;
  // Once the value is zero or infinite, further factors change nothing, so the loop ends early
  // even for a huge exponent.
  for (int rank = 0; rank < m && std::isnormal(value); ++rank) value *= kThousand;
  return value;
}

std::string BigNumber::ToString() const {
  const BigNumber number = Normalized(*this);
  return Format(number.v < 10 ? "{0:N1}{1}" : "{0:N0}{1}", number.v, Suffix(number.m));
}

std::string BigNumber::ToString2() const {
  if (ToDouble() < kWrittenInFullBelow) return std::to_string(ToLong());
  const BigNumber number = Normalized(*this);
  return ShortMantissa(number.v, 3, 5) + Suffix(number.m);
}

std::string BigNumber::ToCharacterFormat() const {
  const BigNumber number = Normalized(*this);
  return ShortMantissa(number.v, 2, 4) + " " + Suffix(number.m);
}

}  // namespace roost
