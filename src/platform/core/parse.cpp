/*
 * Parses numbers, flags, vectors and colours, and cuts text into pieces. The numeric parsers share
 * one template, and vectors and colours are built on it too. Results are assembled in a local and
 * assigned last, which is what leaves the caller's value alone on failure. `Trim`, `Split` and
 * `Words` return views into their argument, so the text must outlive them.
 */
#include "platform/core/parse.h"

#include <charconv>

namespace roost {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";

template <class Number, class... Base>
bool ParseNumber(std::string_view text, Number& value, Base... base) {
  text = Trim(text);
  Number parsed{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, parsed, base...);
  // `from_chars` stops quietly at the first foreign character, so `stop != end` is what rejects
  // "12px". It also accepts "inf" and "nan", which the last test turns away.
  if (error != std::errc() || stop != end || !std::isfinite(parsed)) return false;
  value = parsed;
  return true;
}

}  // namespace

bool ParseValue(std::string_view text, int& value) { return ParseNumber(text, value); }
bool ParseValue(std::string_view text, std::int64_t& value) { return ParseNumber(text, value); }
bool ParseValue(std::string_view text, float& value) { return ParseNumber(text, value); }
bool ParseValue(std::string_view text, double& value) { return ParseNumber(text, value); }

bool ParseValue(std::string_view text, bool& value) {
  text = Trim(text);
  if (text != "true" && text != "false") return false;
  value = text == "true";
  return true;
}

// Unlike the others, keeps surrounding blanks and cannot fail.
bool ParseValue(std::string_view text, std::string& value) {
  value = text;
  return true;
}

bool ParseValue(std::string_view text, Vec2& value) {
  const auto words = Words(text);
  Vec2 parsed;
  if (words.empty() || words.size() > 2) return false;
  // With one word, front and back are the same: "3" gives x = 3 and y = 3.
  if (!ParseValue(words.front(), parsed.x) || !ParseValue(words.back(), parsed.y)) return false;
  value = parsed;
  return true;
}

bool ParseValue(std::string_view text, Color& value) {
  text = Trim(text);
  std::uint32_t digits = 0;
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return false;
  if (!ParseNumber(text.substr(1), digits, 16)) return false;
  // "#ff800080" splits into the colour 0xff8000 and the alpha 0x80, 128 / 255 or about 0.5.
  value = text.size() == 7 ? Color::FromRgb(digits)
                           : Color::FromRgb(digits >> 8).WithAlpha((digits & 0xFF) / 255.F);
  return true;
}

std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// Gives one piece more than there are separators: "a,,b" yields "a", "" and "b", and an empty text
// one empty piece.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
    pieces.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  pieces.push_back(text);
  return pieces;
}

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  // Trimming first means that each word has at least one character, so every pass shortens the
  // text and the loop ends.
  while (!(text = Trim(text)).empty()) {
    words.push_back(text.substr(0, text.find_first_of(kBlanks)));
    text.remove_prefix(words.back().size());
  }
  return words;
}

}  // namespace roost
