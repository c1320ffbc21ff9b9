/*
 * Fills the placeholders of a pattern from left to right. Each one is split into an index and a
 * style, the style is parsed into digit counts, and the number's plain text is then laid out to
 * match. An empty optional from any of these steps means that the placeholder cannot be filled.
 */
#include "platform/core/format.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/core/parse.h"

namespace roost::detail {
namespace {

constexpr int kMaxDigits = 30;
constexpr std::ptrdiff_t kGroupSize = 3;

struct NumberStyle {
  int minWholeDigits = 1;
  int minDecimals = 0;
  int maxDecimals = 0;
  bool grouped = false;
};

/// A style drawn with "0", "#", "," and ".".
std::optional<NumberStyle> ParsePicture(std::string_view picture) {
  if (picture.size() > kMaxDigits || picture.find_first_not_of("0#,.") != picture.npos) return {};
  const std::string_view whole = picture.substr(0, picture.find('.'));
  // Clamped because `substr` throws past the end, which a picture without a point would otherwise
  // reach. "#,0.0#" gives one whole digit at least, one to two decimals, and grouping.
  const std::string_view decimals = picture.substr(std::min(whole.size() + 1, picture.size()));
  return NumberStyle{.minWholeDigits = static_cast<int>(std::ranges::count(whole, '0')),
                     .minDecimals = static_cast<int>(std::ranges::count(decimals, '0')),
                     .maxDecimals = static_cast<int>(decimals.size()),
                     .grouped = whole.find(',') != whole.npos};
}

// `text` must not be empty, as its first character is read; `FormatValue` deals with an empty
// style before it calls this.
std::optional<NumberStyle> ParseStyle(std::string_view text) {
  const char letter = text.front();
  if (std::string_view("DdNnFf").find(letter) == text.npos) return ParsePicture(text);
  const bool whole = letter == 'D' || letter == 'd';
  int digits = whole ? 1 : 2;
  if (text.size() > 1 && !ParseValue(text.substr(1), digits)) return {};
  if (digits < 0 || digits > kMaxDigits) return {};
  if (whole) return NumberStyle{.minWholeDigits = std::max(digits, 1)};
  return NumberStyle{1, digits, digits, letter == 'N' || letter == 'n'};
}

/// Lays out `plain`, a number that already has the style's most decimals or none at all.
std::string ApplyStyle(std::string_view plain, const NumberStyle& style) {
  // A value that rounded to zero loses its sign: "-0.00" has no digit from 1 to 9.
  const bool negative = plain.starts_with('-') && plain.find_first_of("123456789") != plain.npos;
  // Leading zeros go too, so "0.50" becomes ".50" and a plain "0" becomes nothing; the style's
  // least whole digits put back what is wanted.
  plain.remove_prefix(std::min(plain.find_first_not_of("-0"), plain.size()));
  std::string whole(plain.substr(0, plain.find('.')));
  std::string decimals(plain.substr(std::min(whole.size() + 1, plain.size())));

  // Trims and pads in one step: decimals "50" become "5" when none are required, stay "50" when
  // two are, and an integer's missing decimals become "00".
  decimals.resize(std::max<std::size_t>(decimals.find_last_not_of('0') + 1, style.minDecimals),
                  '0');
  whole.insert(0, std::max<std::ptrdiff_t>(style.minWholeDigits - std::ssize(whole), 0), '0');
  // Works from the right, so an inserted comma never shifts a position still to come: 1234567 gets
  // commas at 4 and then 1, giving "1,234,567".
  for (auto at = std::ssize(whole) - kGroupSize; style.grouped && at > 0; at -= kGroupSize) {
    whole.insert(at, ",");
  }
  return (negative ? "-" : "") + whole + (decimals.empty() ? "" : "." + decimals);
}

template <class T>
std::optional<std::string> FormatValue(const T& value, std::string_view styleText) {
  if constexpr (std::is_same_v<T, std::string>) {
    return value;
  } else {
    // Infinity and NaN have no digits to lay out, so they ignore the style.
    if (styleText.empty() || !std::isfinite(value)) return fmt::to_string(value);
    const std::optional<NumberStyle> style = ParseStyle(styleText);
    if (!style) return {};
    if constexpr (std::is_integral_v<T>) {
      return ApplyStyle(fmt::to_string(value), *style);
    } else {
      // Rounding happens here, so `ApplyStyle` only has to trim or pad: 2.346 under "0.##" arrives
      // as "2.35".
      return ApplyStyle(fmt::format("{:.{}f}", value, style->maxDecimals), *style);
    }
  }
}

std::optional<std::string> FillPlaceholder(std::string_view inside,
                                           std::span<const FormatArgument> arguments) {
  const std::string_view indexText = inside.substr(0, inside.find(':'));
  const std::string_view style = inside.substr(std::min(indexText.size() + 1, inside.size()));
  int index = 0;
  if (!ParseValue(indexText, index) || index < 0 || index >= std::ssize(arguments)) return {};
  return std::visit([&](const auto& value) { return FormatValue(value, style); }, arguments[index]);
}

}  // namespace

std::string FormatAll(std::string_view pattern, std::span<const FormatArgument> arguments) {
  std::string result;
  while (!pattern.empty()) {
    const bool escaped = pattern.starts_with("{{") || pattern.starts_with("}}");
    const auto end = pattern.front() == '{' && !escaped ? pattern.find('}') : pattern.npos;
    const auto filled =
        end == pattern.npos ? std::nullopt : FillPlaceholder(pattern.substr(1, end - 1), arguments);
    if (filled) {
      // The filled text is not scanned again, so braces within an argument stay as they are.
      result += *filled;
      pattern.remove_prefix(end + 1);
    } else {
      // After a failed placeholder only its opening brace is copied, and scanning resumes right
      // behind it.
      result += pattern.front();
      pattern.remove_prefix(escaped ? 2 : 1);
    }
  }
  return result;
}

}  // namespace roost::detail
