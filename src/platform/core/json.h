#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace roost {

/// A text is not JSON, or not the JSON that its reader expects.
class JsonError : public std::runtime_error {
 public:
  explicit JsonError(const std::string& problem, int line = 0)
      : std::runtime_error(problem), line(line) {}

  /// Where a syntax error lies; 0 for any other.
  int line;
};

/// A JSON value, null by default. An object keeps its members in the order they were added. For
/// data of a fixed shape, declare a record instead: see json_record.h.
///
///     Json args = Json::Object{{"level", 3}, {"tags", Json::Array{"hard", true}}};
class Json {
 public:
  using Array = std::vector<Json>;
  using Object = std::vector<std::pair<std::string, Json>>;

  Json() = default;
  Json(const char* text) : _value(std::string(text)) {}
  Json(std::string_view text) : _value(std::string(text)) {}
  Json(std::string text) : _value(std::move(text)) {}
  Json(Array items) : _value(std::move(items)) {}
  Json(Object members) : _value(std::move(members)) {}

  template <class Number>
    requires std::is_arithmetic_v<Number>
  Json(Number number) {
    if constexpr (std::is_same_v<Number, bool>) {
      _value = number;
    } else if constexpr (std::is_integral_v<Number>) {
      _value = static_cast<std::int64_t>(number);
    } else {
      _value = Widen(number);
    }
  }

  /// Throws `JsonError`.
  static Json Parse(std::string_view text);

  /// The value of a content file. Throws `ContentError`.
  static Json Load(std::string_view path);

  /// On one line. Invalid UTF-8 is replaced, and a number that is not finite becomes null.
  std::string ToString() const;

  bool IsNull() const { return Is<std::monostate>(); }
  bool IsBool() const { return Is<bool>(); }
  bool IsInteger() const { return Is<std::int64_t>(); }
  bool IsNumber() const { return IsInteger() || Is<double>(); }
  bool IsString() const { return Is<std::string>(); }
  bool IsArray() const { return Is<Array>(); }
  bool IsObject() const { return Is<Object>(); }

  /// Each gives `fallback` for a value of another kind.
  bool AsBool(bool fallback = false) const;
  int AsInt(int fallback = 0) const;
  std::int64_t AsInt64(std::int64_t fallback = 0) const;
  double AsDouble(double fallback = 0) const;
  std::string AsString(std::string_view fallback = "") const;

  /// Each is empty for a value of another kind.
  const Array& Items() const;
  const Object& Members() const;

  /// The member, or null.
  const Json* Find(std::string_view name) const;
  /// The member, or the null value.
  const Json& operator[](std::string_view name) const;

  /// Each first turns a value of another kind into an empty object or array, and returns the value
  /// in its new place.
  Json& Set(std::string_view name, Json value);
  Json& Add(Json item);

  bool operator==(const Json& other) const;

 private:
  /// A float becomes the double that prints the same: 0.1, not 0.10000000149.
  static double Widen(float number);
  static double Widen(double number) { return number; }

  template <class Kind>
  bool Is() const {
    return std::holds_alternative<Kind>(_value);
  }

  std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> _value;
};

}  // namespace roost
