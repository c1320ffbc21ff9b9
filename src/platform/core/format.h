#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "platform/core/enum_names.h"

namespace roost {
namespace detail {

using FormatArgument = std::variant<std::int64_t, float, double, std::string>;

template <class T>
FormatArgument ToFormatArgument(const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    return std::string(value ? "True" : "False");
  } else if constexpr (std::is_same_v<T, char>) {
    return std::string(1, value);
  } else if constexpr (std::is_enum_v<T>) {
    if (EnumName(value).empty()) return static_cast<std::int64_t>(value);
    return std::string(EnumName(value));
  } else if constexpr (std::is_integral_v<T>) {
    return static_cast<std::int64_t>(value);
  } else if constexpr (std::is_floating_point_v<T>) {
    return value;
  } else if constexpr (requires { value.ToString(); }) {
    return value.ToString();
  } else {
    return std::string(value);
  }
}

std::string FormatAll(std::string_view pattern, std::span<const FormatArgument> arguments);

}  // namespace detail

/// Fills in `{0}`, `{1}` and so on. An argument is a number, a text, a bool ("True"), an enum (by
/// name) or anything with `ToString`. A number may be given a style:
///
///     {0:D2} {0:00}   07        {0:N0} {0:#,0}   1,234      {0:#,#}   1,234, but nothing for 0
///     {0:F2} {0:0.00} 1.50      {0:N1}           1,234.5    {0:0.##}  1.5
///
/// `{{` and `}}` are braces. A placeholder that makes no sense stays in the result as written.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  const std::array<detail::FormatArgument, sizeof...(Args)> arguments{
      detail::ToFormatArgument(args)...};
  return detail::FormatAll(pattern, arguments);
}

}  // namespace roost
