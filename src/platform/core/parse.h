#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/geometry.h"

namespace roost {

/// Each reads the whole of `text`, blanks around it aside. On failure it returns false and leaves
/// `value` alone.
bool ParseValue(std::string_view text, int& value);
bool ParseValue(std::string_view text, std::int64_t& value);
bool ParseValue(std::string_view text, float& value);
bool ParseValue(std::string_view text, double& value);
/// "true" or "false".
bool ParseValue(std::string_view text, bool& value);
bool ParseValue(std::string_view text, std::string& value);
/// "x y", or one number for both.
bool ParseValue(std::string_view text, Vec2& value);
/// "#rrggbb" or "#rrggbbaa".
bool ParseValue(std::string_view text, Color& value);

std::string_view Trim(std::string_view text);

/// The pieces of `text` between its separators, empty ones included.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// The runs of `text` that hold no white space.
std::vector<std::string_view> Words(std::string_view text);

}  // namespace roost
