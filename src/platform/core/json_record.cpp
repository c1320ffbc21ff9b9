/*
 * Supplies the parts of record reading that don't depend on the type being read. Scalars pass
 * through text, so one parser serves both quoted and bare values. Errors start at the bad value
 * and gain a place at each level on the way out, as in "birds: row 2: ...".
 */
#include "platform/core/json_record.h"

#include <algorithm>

#include "platform/core/utf8.h"

namespace roost::detail {
namespace {

constexpr int kQuotedCharacters = 40;

}  // namespace

void FailJsonValue(const Json& found) {
  throw JsonError(Utf8::Prefix(found.ToString(), kQuotedCharacters) + " is not a valid value here");
}

void FailWithin(std::string_view place, const JsonError& error) {
  throw JsonError(Format("{0}: {1}", place, error.what()));
}

void RejectUnknownMembers(const Json& object, const std::vector<std::string_view>& known) {
  for (const auto& [name, value] : object.Members()) {
    if (std::ranges::find(known, name) == known.end()) {
      throw JsonError(Format("unknown member \"{0}\"", name));
    }
  }
}

// `IsInteger` must come before `IsNumber`, which is true of integers too and would send them
// through a double, losing digits above 2^53.
std::string ScalarText(const Json& json) {
  if (json.IsString()) return json.AsString();
  if (json.IsInteger()) return std::to_string(json.AsInt64());
  if (json.IsNumber()) return Format("{0}", json.AsDouble());
  if (!json.IsBool()) FailJsonValue(json);
  return json.ToString();
}

}  // namespace roost::detail
