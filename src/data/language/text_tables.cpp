/*
 * Turns rows that hold one key and many languages into a table per language, so a lookup picks the
 * language first and the key second.
 */
#include "data/language/text_tables.h"

#include "platform/core/json_record.h"
#include "platform/core/log.h"

namespace roost {

TextTables TextTables::LoadShipped() {
  TextTables tables;
  for (const std::string& path : Content::List("text", ".json")) {
    for (const Table& row : LoadTable<std::vector<Table>>(path)) tables.AddRow(row);
  }
  return tables;
}

void TextTables::AddRow(const Table& row) {
  const auto key = row.find("KEY");
  if (key == row.end() || key->second.empty()) {
    Log::Warning(Format("A row of texts has no KEY: {0}", ToJson(row)));
    return;
  }
  for (const auto& [code, text] : row) {
    // try_emplace leaves an existing text alone, yet a later row with the same key still fills
    // languages the earlier one lacked.
    if (code != key->first) _byLanguage[code].try_emplace(key->second, text);
  }
}

const TextTables::Table* TextTables::Find(std::string_view code) const {
  const auto found = _byLanguage.find(code);
  return found == _byLanguage.end() ? nullptr : &found->second;
}

}  // namespace roost
