#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/content.h"
#include "platform/core/date_time.h"
#include "platform/core/fault.h"
#include "platform/core/format.h"
#include "platform/core/json.h"
#include "platform/core/parse.h"

/// Makes a struct a record, by listing its members once for reading and writing:
///
///     struct Gift {
///       int amount = 1;
///       std::vector<BirdType> birds;
///       JSON_MEMBERS(amount, birds)
///     };
///
/// Where the names in JSON are not those of the fields, write the function out:
///
///     void Members(auto& member) { member("Amount", amount); member("Birds", birds); }
///
/// A member is a number, bool, string, enum, `DateTime`, `Json` or record, or a vector, map or
/// optional of those. Enums are written as numbers, but by name as the keys of a map, and are read
/// either way. A member that is missing or null keeps its default.
#define JSON_MEMBERS(...) \
  void Members(auto& member) { ::roost::detail::VisitByName(member, #__VA_ARGS__, __VA_ARGS__); }

namespace roost {
namespace detail {

template <class Visitor, class... Fields>
void VisitByName(Visitor& member, std::string_view commaSeparatedNames, Fields&... fields) {
  const std::vector<std::string_view> names = Split(commaSeparatedNames, ',');
  auto name = names.begin();
  (member(Trim(*name++), fields), ...);
}

struct AnyMember {
  void operator()(std::string_view, const auto&) const {}
};

template <class T>
concept JsonRecord = requires(T record, AnyMember member) { record.Members(member); };
template <class T>
concept JsonMap = requires { typename T::mapped_type; };
template <class T>
concept JsonList =
    !std::is_convertible_v<T, std::string> && requires(T list) { list.push_back({}); };
template <class T>
concept JsonOptional = requires(T optional) { optional.has_value(); };

[[noreturn]] void FailJsonValue(const Json& found);
[[noreturn]] void FailWithin(std::string_view place, const JsonError& error);
void RejectUnknownMembers(const Json& object, const std::vector<std::string_view>& known);

/// A scalar as the text that `ParseValue` reads, so that a table may also quote its numbers.
std::string ScalarText(const Json& json);

template <class T>
bool ParseScalar(std::string_view text, T& value) {
  if constexpr (std::is_enum_v<T>) {
    int number = 0;
    if (!ParseValue(text, number)) return ParseValue(text, value);
    value = static_cast<T>(number);
    const bool nameable = number >= 0 && number < kNamedEnumValues;
    return !nameable || !EnumName(value).empty();
  } else {
    return ParseValue(text, value);
  }
}

/// Reads JSON into values of any supported type.
struct JsonReader {
  bool rejectsUnknownMembers = false;

  template <class T>
  void ReadAt(std::string_view place, const Json& json, T& value) const {
    try {
      Read(json, value);
    } catch (const JsonError& error) {
      FailWithin(place, error);
    }
  }

  template <class T>
  void Read(const Json& json, T& value) const {
    if (json.IsNull()) return;
    if constexpr (std::is_same_v<T, Json>) {
      value = json;
    } else if constexpr (JsonOptional<T>) {
      Read(json, value.emplace());
    } else if constexpr (JsonMap<T>) {
      if (!json.IsObject()) FailJsonValue(json);
      value.clear();
      for (const auto& [name, member] : json.Members()) {
        typename T::key_type key{};
        if (!ParseScalar(name, key)) FailJsonValue(name);
        ReadAt(name, member, value[key]);
      }
    } else if constexpr (JsonList<T>) {
      if (!json.IsArray()) FailJsonValue(json);
      value.clear();
      for (const Json& item : json.Items()) {
        typename T::value_type element{};
        ReadAt("row " + std::to_string(value.size() + 1), item, element);
        value.push_back(std::move(element));
      }
    } else if constexpr (JsonRecord<T>) {
      if (!json.IsObject()) FailJsonValue(json);
      std::vector<std::string_view> known;
      auto member = [&](std::string_view name, auto& field) {
        known.push_back(name);
        ReadAt(name, json[name], field);
      };
      value.Members(member);
      if (rejectsUnknownMembers) RejectUnknownMembers(json, known);
    } else if (!ParseScalar(ScalarText(json), value)) {
      FailJsonValue(json);
    }
  }
};

}  // namespace detail

template <class T>
Json ToJson(const T& value) {
  if constexpr (std::is_enum_v<T>) {
    return static_cast<int>(value);
  } else if constexpr (std::is_same_v<T, DateTime>) {
    return value.ToIso();
  } else if constexpr (detail::JsonOptional<T>) {
    return value ? ToJson(*value) : Json();
  } else if constexpr (detail::JsonMap<T>) {
    Json::Object members;
    for (const auto& [key, mapped] : value)
      members.emplace_back(Format("{0}", key), ToJson(mapped));
    return members;
  } else if constexpr (detail::JsonList<T>) {
    Json::Array items;
    for (const auto& element : value) items.push_back(ToJson<typename T::value_type>(element));
    return items;
  } else if constexpr (detail::JsonRecord<T>) {
    Json::Object members;
    auto member = [&](std::string_view name, const auto& field) {
      members.emplace_back(name, ToJson(field));
    };
    // One `Members` serves both directions, and this visitor only reads.
    const_cast<T&>(value).Members(member);
    return members;
  } else {
    return value;
  }
}

/// Throws `JsonError`, naming the member at fault. Members that `T` lacks are ignored.
template <class T>
T FromJson(const Json& json) {
  if (json.IsNull()) detail::FailJsonValue(json);
  T value{};
  detail::JsonReader().Read(json, value);
  return value;
}

/// The `T` that `text` holds, or nothing when it holds none.
template <class T>
std::optional<T> ParseRecord(std::string_view text) {
  try {
    return FromJson<T>(Json::Parse(text));
  } catch (const JsonError&) {
    return std::nullopt;
  }
}

/// Reads a content file, as in `LoadTable<std::vector<Gift>>("tables/gifts.json")`. The game
/// cannot run without its tables, so any mistake, an unknown member too, is a `FatalError` that
/// names the file and the line, or the row and member.
template <class T>
T LoadTable(std::string_view path) {
  try {
    T table{};
    detail::JsonReader{.rejectsUnknownMembers = true}.Read(Json::Load(path), table);
    return table;
  } catch (const JsonError& error) {
    throw FatalError(Format("{0}: {1}", path, error.what()));
  } catch (const ContentError& error) {
    throw FatalError(error.what());
  }
}

}  // namespace roost
