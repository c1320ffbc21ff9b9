#pragma once

#include <optional>

#include "data/sheets/sheet.h"
#include "platform/core/json_record.h"
#include "platform/core/log.h"

/// Reads comma-separated text, as a spreadsheet service exports it.
namespace roost::CSVOnlineReader {

/// Downloads one tab of a document from the sheet server of config/web.json. It blocks, so only
/// tools call it. There are no rows when no server is set or the request fails.
Sheet ReadGSheet(std::string_view documentId, int tabId);

/// Understands quoted cells. Every line after the first gives a row, an empty one too, and of two
/// columns with one name the first wins.
Sheet ReadNew(std::string_view text);

/// Splits at every comma, quoted or not.
Sheet Read(std::string_view text);
/// The same for a content file; a missing one is logged and has no rows.
Sheet ReadFile(std::string_view path);

template <class Map>
void SetOrAdd(Map& map, const typename Map::key_type& key, typename Map::mapped_type value) {
  map.insert_or_assign(key, std::move(value));
}

/// `value` as a `T`; or nothing, which is logged under `name`.
template <class T>
std::optional<T> Convert(std::string_view name, const Json& value) {
  try {
    return FromJson<T>(value);
  } catch (const JsonError& error) {
    Log::Info(Format("{0}: {1}", name, error.what()));
    return std::nullopt;
  }
}

/// Sets the record's member of that name, if it has one. A text that does not suit the member is
/// logged, and leaves it as it was.
template <class Record>
void SetFieldValue(Record& record, std::string_view name, const Json& value) {
  auto member = [&](std::string_view memberName, auto& field) {
    if (memberName != name) return;
    if (auto converted = Convert<std::remove_reference_t<decltype(field)>>(name, value)) {
      field = std::move(*converted);
    }
  };
  record.Members(member);
}

/// The record's member of that name, or the null value.
template <class Record>
Json GetFieldValue(const Record& record, std::string_view name) {
  return ToJson(record)[name];
}

/// Like `SetFieldValue`, through a setter. The class lists its properties in a static
/// `Properties(auto property)` that calls `property("Size", &Class::Size, &Class::SetSize)`.
template <class Object>
void SetPropertyValue(Object& object, std::string_view name, const Json& value) {
  Object::Properties([&](std::string_view propertyName, auto getter, auto setter) {
    if (propertyName != name) return;
    using Value = std::decay_t<decltype((object.*getter)())>;
    if (auto converted = Convert<Value>(name, value)) (object.*setter)(std::move(*converted));
  });
}

/// The object's property of that name, or the null value.
template <class Object>
Json GetPropertyValue(const Object& object, std::string_view name) {
  Json value;
  Object::Properties([&](std::string_view propertyName, auto getter, auto) {
    if (propertyName == name) value = ToJson((object.*getter)());
  });
  return value;
}

/// Fills each member of a JSON record from the column of the same name.
template <class Record>
Record& Populate(Record& record, const SheetRow& row) {
  for (const auto& [column, cell] : row) {
    SetFieldValue(record, column, cell);
    if (column == "extend_data" && !cell.empty()) Log::Info(cell);
  }
  return record;
}

template <class Record>
Record Create(const SheetRow& row) {
  Record record;
  return Populate(record, row);
}

}  // namespace roost::CSVOnlineReader
