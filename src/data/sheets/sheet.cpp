/*
 * Splits text into views and builds rows from them, copying names and cells into strings through
 * the caller's cleaners. The views do not keep the text alive.
 */
#include "data/sheets/sheet.h"

#include <algorithm>

#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/core/parse.h"

namespace roost::SheetText {

std::vector<std::string_view> Lines(std::string_view text, std::string_view breaks) {
  std::vector<std::string_view> lines;
  // After the last piece end is npos, so end + 1 wraps to 0, nothing is removed and the loop
  // stops. "a\r\nb" yields "a", "" and "b"; ReadPlain drops the empty one.
  for (std::size_t end = 0; end != text.npos; text.remove_prefix(end + 1)) {
    end = text.find_first_of(breaks);
    lines.push_back(text.substr(0, end));
  }
  return lines;
}

std::string Strip(std::string_view text, std::string_view characters) {
  // If only stripped characters are left, min empties the view, and npos + 1 below gives length 0.
  text.remove_prefix(std::min(text.find_first_not_of(characters), text.size()));
  return std::string(text.substr(0, text.find_last_not_of(characters) + 1));
}

Sheet ReadPlain(std::span<const std::string_view> lines, char separator, const Cleaner& cleanName,
                const Cleaner& cleanCell) {
  if (lines.empty()) return {};
  const std::vector<std::string_view> names = Split(lines.front(), separator);
  Sheet sheet;
  for (const std::string_view line : lines.subspan(1)) {
    if (line.empty() || line.front() == separator) continue;
    const std::vector<std::string_view> cells = Split(line, separator);
    SheetRow& row = sheet.emplace_back();
    // A short line leaves its missing columns out of the row, so a lookup there finds no key.
    for (std::size_t column = 0; column < std::min(names.size(), cells.size()); ++column) {
      row[cleanName(names[column])] = cleanCell(cells[column]);
    }
    // The number counts the rows kept so far, without the header or skipped lines.
    if (cells.size() > names.size()) LogSurplusCells(sheet.size());
  }
  return sheet;
}

void LogSurplusCells(std::size_t rowNumber) {
  Log::Warning(
      Format("Row {0} of a sheet has more cells than columns: they are skipped", rowNumber));
}

}  // namespace roost::SheetText
