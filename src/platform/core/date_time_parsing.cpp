/*
 * Reads the stored form, ISO 8601 and HTTP dates with one scanner that consumes the text from the
 * left. A wrong number marks the scan as failed but is clamped into range, so later steps still
 * get usable values. `Finish` gives a date only if nothing failed and no text is left. A miss in
 * `Skip` alone does not fail the scan, which lets the readers try optional parts; `Require` makes
 * a miss count.
 */
#include <array>

#include "platform/core/date_time.h"
#include "platform/core/parse.h"

namespace roost {
namespace {

constexpr std::array<std::string_view, 12> kMonthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

/// Reads a date piece by piece. After one wrong piece it stays failed, so callers check only once.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : _rest(Trim(text)) {}

  bool Skip(std::string_view literal) {
    if (!_rest.starts_with(literal)) return false;
    _rest.remove_prefix(literal.size());
    return true;
  }

  void Require(bool condition) { _failed |= !condition; }

  std::string_view Digits() {
    const std::string_view digits = _rest.substr(0, _rest.find_first_not_of("0123456789"));
    _rest.remove_prefix(digits.size());
    Require(!digits.empty());
    return digits;
  }

  int Number(int min, int max, std::string_view followedBy = "") {
    int value = min;
    // The tests run in order, so `followedBy` is consumed only after a number in range. Month 13
    // fails the scan and goes on as 12.
    Require(ParseValue(Digits(), value) && value >= min && value <= max && Skip(followedBy));
    return std::clamp(value, min, max);
  }

  DateTime Day(int year, int month, int day) {
    // Callers allow days up to 31 in every month, so 30 February is caught only here.
    Require(day <= DateTime::DaysInMonth(year, month));
    return {year, month, day};
  }

  /// "h:mm", with or without seconds and their fraction.
  TimeSpan Clock() {
    TimeSpan time = TimeSpan::FromHours(Number(0, 23, ":"));
    time = time + TimeSpan::FromMinutes(Number(0, 59));
    if (Skip(":")) time = time + TimeSpan::FromSeconds(Number(0, 59));
    double fraction = 0;
    // Read as a decimal, so ".25" is a quarter of a second whatever the number of digits. A dot
    // with no digit after it fails the scan.
    if (Skip(".")) ParseValue("0." + std::string(Digits()), fraction);
    return time + TimeSpan::FromSeconds(fraction);
  }

  std::optional<DateTime> Finish(DateTime result) const {
    return !_failed && _rest.empty() ? std::optional(result) : std::nullopt;
  }

 private:
  std::string_view _rest;
  bool _failed = false;
};

std::optional<DateTime> ParseStored(Scanner text) {
  // Month and day get statements of their own because the order in which arguments are evaluated
  // is unspecified, and each `Number` moves the scanner on.
  const int month = text.Number(1, 12, "/");
  const int day = text.Number(1, 31, "/");
  const DateTime date = text.Day(text.Number(1, 9999), month, day);
  if (!text.Skip(" ")) return text.Finish(date);

  const DateTime time = date + text.Clock();
  // 1:30 PM becomes 13:30, while 12:30 PM stays as it is.
  if (text.Skip(" PM")) return text.Finish(time.Hour() < 12 ? time.AddHours(12) : time);
  if (text.Skip(" AM")) {
    text.Require(time.Hour() <= 12);
    // 12:05 AM is five past midnight, so 12 hours come off.
    return text.Finish(time.Hour() == 12 ? time.AddHours(-12) : time);
  }
  return text.Finish(time);
}

std::optional<DateTime> ParseIso(Scanner text) {
  const int year = text.Number(1, 9999, "-");
  const int month = text.Number(1, 12, "-");
  const DateTime date = text.Day(year, month, text.Number(1, 31));
  if (!text.Skip("T") && !text.Skip(" ")) return text.Finish(date);

  const DateTime time = date + text.Clock();
  if (text.Skip("Z")) return text.Finish(time.ToLocalTime());
  // A zone ahead of UTC is subtracted: 10:00+02:00 is 08:00 UTC. The offset is read by `Clock`, so
  // it needs its colon, and "+0200" is refused.
  if (text.Skip("+")) return text.Finish((time - text.Clock()).ToLocalTime());
  if (text.Skip("-")) return text.Finish((time + text.Clock()).ToLocalTime());
  return text.Finish(time);
}

}  // namespace

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  return text.find('/') != text.npos ? ParseStored(Scanner(text)) : ParseIso(Scanner(text));
}

std::optional<DateTime> DateTime::ParseHttp(std::string_view header) {
  // Starts after the weekday, which is not checked. Without a comma, npos + 1 wraps to 0 and the
  // whole text is read.
  Scanner text(header.substr(header.find(',') + 1));
  const int day = text.Number(1, 31, " ");
  // The search also consumes the name that matches, and its position gives the month.
  const auto month = std::ranges::find_if(kMonthNames, [&](auto name) { return text.Skip(name); });
  if (month == kMonthNames.end() || !text.Skip(" ")) return {};
  const int year = text.Number(1, 9999, " ");
  const DateTime date = text.Day(year, static_cast<int>(month - kMonthNames.begin()) + 1, day);
  const DateTime time = date + text.Clock();
  text.Require(text.Skip(" GMT"));
  return text.Finish(time);
}

bool ParseValue(std::string_view text, DateTime& value) {
  const std::optional<DateTime> parsed = DateTime::Parse(text);
  // On failure `value` keeps what it held.
  value = parsed.value_or(value);
  return parsed.has_value();
}

}  // namespace roost
