/*
 * Reads, edits and compares a JSON value held in one variant. A read of the wrong kind gives a
 * fallback or a shared empty value and doesn't throw, so lookups can be chained through members
 * that are absent. `Set` and `Add` instead replace a value of the wrong kind, losing what it held.
 */
#include "platform/core/json.h"

#include <cmath>

#include "platform/core/format.h"
#include "platform/core/numbers.h"
#include "platform/core/parse.h"

namespace roost {

bool Json::AsBool(bool fallback) const { return IsBool() ? std::get<bool>(_value) : fallback; }

int Json::AsInt(int fallback) const { return SaturatingCast<int>(AsInt64(fallback)); }

// A fraction is cut off and the range clamped: 2.9 gives 2, 1e30 the largest 64-bit integer.
std::int64_t Json::AsInt64(std::int64_t fallback) const {
  if (IsInteger()) return std::get<std::int64_t>(_value);
  return IsNumber() ? SaturatingCast<std::int64_t>(std::get<double>(_value)) : fallback;
}

double Json::AsDouble(double fallback) const {
  if (IsInteger()) return static_cast<double>(AsInt64());
  return IsNumber() ? std::get<double>(_value) : fallback;
}

std::string Json::AsString(std::string_view fallback) const {
  return IsString() ? std::get<std::string>(_value) : std::string(fallback);
}

const Json::Array& Json::Items() const {
  static const Array none;
  return IsArray() ? std::get<Array>(_value) : none;
}

const Json::Object& Json::Members() const {
  static const Object none;
  return IsObject() ? std::get<Object>(_value) : none;
}

const Json* Json::Find(std::string_view name) const {
  for (const auto& [memberName, value] : Members()) {
    if (memberName == name) return &value;
  }
  return nullptr;
}

const Json& Json::operator[](std::string_view name) const {
  static const Json null;
  const Json* member = Find(name);
  return member ? *member : null;
}

// A known name keeps its place and only its value changes. The returned reference lasts until
// `members` next reallocates.
Json& Json::Set(std::string_view name, Json value) {
  if (!IsObject()) _value = Object();
  auto& members = std::get<Object>(_value);
  for (auto& [memberName, member] : members) {
    if (memberName == name) return member = std::move(value);
  }
  return members.emplace_back(name, std::move(value)).second;
}

Json& Json::Add(Json item) {
  if (!IsArray()) _value = Array();
  return std::get<Array>(_value).emplace_back(std::move(item));
}

// Kind and member order count: the integer 1 differs from the double 1.0.
bool Json::operator==(const Json& other) const { return _value == other._value; }

double Json::Widen(float number) {
  double wide = number;
  // Infinity and not-a-number fail to parse, which leaves the plain conversion in `wide`.
  ParseValue(Format("{0}", number), wide);
  return wide;
}

}  // namespace roost
