#pragma once

#include <map>
#include <string>

namespace roost {

/// The texts of every language.
class TextTables {
 public:
  /// Texts by their keys.
  using Table = std::map<std::string, std::string, std::less<>>;

  /// Every file in content/text. Throws `FatalError` when one won't load.
  static TextTables LoadShipped();

  /// Adds a row that holds a "KEY" and a text under each language's code. The first row with a key
  /// wins; one without a key is logged and skipped.
  void AddRow(const Table& row);

  /// The language's table, or null.
  const Table* Find(std::string_view code) const;

 private:
  std::map<std::string, Table, std::less<>> _byLanguage;
};

}  // namespace roost
