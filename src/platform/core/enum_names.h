#pragma once

#include <array>
#include <string_view>
#include <type_traits>
#include <utility>

namespace roost {
namespace detail {

inline constexpr int kNamedEnumValues = 96;

/// Cuts the enumerator's name out of the compiler's own spelling of this function's name.
template <auto Value>
constexpr std::string_view EnumeratorName() {
  std::string_view name = __PRETTY_FUNCTION__;
  name.remove_prefix(name.find("Value = ") + 8);
  name = name.substr(0, name.find_first_of(";]"));
  const auto start = name.find_last_of(":)") + 1;
  return name[start] >= '0' && name[start] <= '9' ? std::string_view() : name.substr(start);
}

template <class Enum>
inline constexpr auto kEnumNames = []<int... Values>(std::integer_sequence<int, Values...>) {
  return std::array{EnumeratorName<static_cast<Enum>(Values)>()...};
}(std::make_integer_sequence<int, kNamedEnumValues>());

}  // namespace detail

/// The name of a value of an `enum class`, as spelt in its declaration. Empty for a value without a
/// name, and for one outside 0 to 95.
template <class Enum>
  requires std::is_enum_v<Enum>
constexpr std::string_view EnumName(Enum value) {
  const auto index = static_cast<int>(value);
  return index >= 0 && index < detail::kNamedEnumValues ? detail::kEnumNames<Enum>[index] : "";
}

/// Reads an enum by name. On failure it returns false and leaves `value` alone.
template <class Enum>
  requires std::is_enum_v<Enum>
constexpr bool ParseValue(std::string_view text, Enum& value) {
  for (int index = 0; index < detail::kNamedEnumValues && !text.empty(); ++index) {
    if (detail::kEnumNames<Enum>[index] != text) continue;
    value = static_cast<Enum>(index);
    return true;
  }
  return false;
}

}  // namespace roost
