/*
 * Walks a text one character at a time: SequenceLength judges the bytes at the front, and
 * SkipCharacter drops them, or a single byte when they form no valid sequence. Sanitise, Length
 * and Prefix share that walk, so they agree on what one character is. At least one byte goes at
 * each step, so the loops end.
 */
#include "platform/core/utf8.h"

#include <algorithm>
#include <bit>

namespace roost::Utf8 {
namespace {

constexpr std::string_view kReplacement = "\uFFFD";

/// The length of the valid sequence that `text` starts with, or 0.
std::size_t SequenceLength(std::string_view text) {
  // Indexed by length. A code below its entry had a shorter form and is refused: C0 AF decodes to
  // 0x2F, which is under 0x80.
  constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
  const auto lead = static_cast<unsigned char>(text.front());
  const std::size_t length = std::countl_one(lead);
  if (length == 0) return lead == 0 ? 0 : 1;
  if (length == 1 || length > 4 || length > text.size()) return 0;

  char32_t code = lead & (0x7F >> length);
  for (const char byte : text.substr(1, length - 1)) {
    if ((byte & 0xC0) != 0x80) return 0;
    code = code << 6 | (byte & 0x3F);
  }
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  return code >= kSmallestOfLength[length] && code <= 0x10FFFF && !surrogate ? length : 0;
}

void SkipCharacter(std::string_view& text) {
  text.remove_prefix(std::max<std::size_t>(SequenceLength(text), 1));
}

}  // namespace

std::string Sanitise(std::string_view text) {
  std::string result;
  for (; !text.empty(); SkipCharacter(text)) {
    const std::size_t length = SequenceLength(text);
    result += length > 0 ? text.substr(0, length) : kReplacement;
  }
  return result;
}

int Length(std::string_view text) {
  int length = 0;
  for (; !text.empty(); SkipCharacter(text)) ++length;
  return length;
}

std::string Prefix(std::string_view text, int characters) {
  std::string_view rest = text;
  for (; characters > 0 && !rest.empty(); --characters) SkipCharacter(rest);
  return std::string(text.substr(0, text.size() - rest.size()));
}

}  // namespace roost::Utf8
