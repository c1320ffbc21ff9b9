#pragma once

#include <string>
#include <string_view>

/// Texts are UTF-8 throughout. A "character" here is a code point, or a stray byte.
namespace roost::Utf8 {

/// `text` with each NUL, and each byte that belongs to no valid sequence, replaced by U+FFFD.
std::string Sanitise(std::string_view text);

int Length(std::string_view text);

/// The first `characters` characters, or all of a shorter text.
std::string Prefix(std::string_view text, int characters);

}  // namespace roost::Utf8
