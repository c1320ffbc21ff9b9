/*
 * Turns text into `Json` and back by way of nlohmann's library. For reading, the parser reports
 * each token to a builder, which puts values straight into the tree, so no library tree is made.
 * Writing does copy the value into a library tree and dumps that. Syntax errors leave the parser
 * as a `JsonError`, to which `Load` adds the path.
 */
#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/core/content.h"
#include "platform/core/json.h"

namespace roost {
namespace {

using LibraryJson = nlohmann::ordered_json;

/// Values are copied, written and freed by recursion, which a hostile text must not exhaust.
constexpr std::size_t kMaxDepth = 64;

/// Builds a `Json` from the parser's reports.
class Builder : public nlohmann::json_sax<LibraryJson> {
 public:
  explicit Builder(std::string_view text) : _text(text) {}

  Json TakeResult() { return std::move(_result); }

  bool null() override { return Place({}); }
  bool boolean(bool value) override { return Place(value); }
  bool number_integer(number_integer_t value) override { return Place(value); }
  // Integers up to 9223372036854775807 stay exact; larger ones become the nearest double rather
  // than wrap to negative.
  bool number_unsigned(number_unsigned_t value) override {
    return Place(std::in_range<std::int64_t>(value) ? Json(value) : static_cast<double>(value));
  }
  bool number_float(number_float_t value, const string_t&) override { return Place(value); }
  bool string(string_t& value) override { return Place(std::move(value)); }
  bool binary(binary_t&) override { return false; }
  bool start_object(std::size_t) override { return Open(Json::Object()); }
  bool start_array(std::size_t) override { return Open(Json::Array()); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }

  bool key(string_t& name) override {
    _name = std::move(name);
    return true;
  }

  bool parse_error(std::size_t position, const std::string&,
                   const LibraryJson::exception& error) override {
    const std::string message = error.what();
    // Counts the line breaks before the offending character: in "{\n  x" the x is at position 5,
    // one break precedes it, and the line is 2.
    const auto line = 1 + std::ranges::count(_text.substr(0, position - 1), '\n');
    // Drops the library's bracketed error code and the space after it.
    throw JsonError(message.substr(message.find(']') + 2), static_cast<int>(line));
  }

 private:
  // Returns the value's final address, which `Open` keeps; as a bool it is true, which tells the
  // parser to go on. A repeated name goes through `Set`, so the last value wins in the first one's
  // position.
  Json* Place(Json value) {
    if (_open.empty()) return &(_result = std::move(value));
    Json& parent = *_open.back();
    return parent.IsArray() ? &parent.Add(std::move(value)) : &parent.Set(_name, std::move(value));
  }

  bool Open(Json container) {
    // Checked before placing, so 64 containers may be open at once and the 65th throws.
    if (_open.size() >= kMaxDepth) throw JsonError("values are nested too deeply");
    _open.push_back(Place(std::move(container)));
    return true;
  }

  bool Close() {
    _open.pop_back();
    return true;
  }

  std::string_view _text;
  Json _result;
  // The containers not yet closed, outermost first. The pointers stay valid because only the
  // innermost one grows: a parent's vector gains nothing until its child is closed.
  std::vector<Json*> _open;
  // Used as soon as the value is placed, before a nested object's own keys overwrite it.
  std::string _name;
};

LibraryJson ToLibrary(const Json& json) {
  if (json.IsNull()) return nullptr;
  if (json.IsBool()) return json.AsBool();
  if (json.IsInteger()) return json.AsInt64();
  if (json.IsNumber()) return json.AsDouble();
  if (json.IsString()) return json.AsString();
  // Only one of the loops below does anything, since `Items` and `Members` are empty for the other
  // kind.
  LibraryJson container = json.IsArray() ? LibraryJson::array() : LibraryJson::object();
  for (const Json& item : json.Items()) container.push_back(ToLibrary(item));
  for (const auto& [name, value] : json.Members()) container[name] = ToLibrary(value);
  return container;
}

}  // namespace

Json Json::Parse(std::string_view text) {
  Builder builder(text);
  LibraryJson::sax_parse(text, &builder);
  return builder.TakeResult();
}

Json Json::Load(std::string_view path) {
  try {
    return Parse(Content::Read(path));
  } catch (const JsonError& error) {
    throw ContentError(path, error.line, error.what());
  }
}

std::string Json::ToString() const {
  return ToLibrary(*this).dump(-1, ' ', false, LibraryJson::error_handler_t::replace);
}

}  // namespace roost
