/*
 * Turns comma-separated text into rows keyed by the names in its first line. Downloaded tabs go
 * through `ReadNew`, which undoes quoting, while content files go through `Read`, which does not.
 * A failed source gives an empty sheet, just like one with only a line of names.
 */
#include "data/sheets/csv_online_reader.h"

#include "data/config/web_config.h"
#include "platform/outside/http.h"

namespace roost::CSVOnlineReader {
namespace {

std::string Trimmed(std::string_view cell) { return SheetText::Strip(cell, "\"\r"); }

/// The cells of each line, their quoting undone. There is always at least one line.
std::vector<std::vector<std::string>> SplitQuoted(std::string_view text) {
  std::vector<std::vector<std::string>> lines{{""}};
  bool quoted = false;
  for (std::size_t at = 0; at < text.size(); ++at) {
    // Inside quotes a doubled quote stands for one, and the extra step skips its twin. So "a
    // ""b"", c",d gives two cells: a "b", c and then d.
    if (quoted && text.substr(at, 2) == "\"\"") {
      lines.back().back() += text[at++];
    } else if (text[at] == '"') {
      // A lone quote is dropped and only switches the mode; commas and line breaks inside quotes
      // therefore stay part of the cell.
      quoted = !quoted;
    } else if (!quoted && text[at] == ',') {
      lines.back().emplace_back();
    } else if (!quoted && text[at] == '\n') {
      lines.push_back({""});
    } else {
      lines.back().back() += text[at];
    }
  }
  return lines;
}

}  // namespace

Sheet ReadGSheet(std::string_view documentId, int tabId) {
  const std::string& server = WebConfig::Instance().sheetServer;
  if (server.empty() || documentId.empty()) return {};
  const std::string address = Format("{0}/spreadsheets/d/{1}/export?format=csv&id={1}&gid={2}",
                                     server, Http::Escape(documentId), tabId);
  Log::Info("Load:\n" + address);
  const HttpResponse response = Http::GetAndWait(address);
  return response.Succeeded() ? ReadNew(response.body) : Sheet();
}

Sheet ReadNew(std::string_view text) {
  const auto lines = SplitQuoted(text);
  const std::vector<std::string>& names = lines.front();
  Sheet sheet;
  for (const std::vector<std::string>& cells : std::span(lines).subspan(1)) {
    SheetRow& row = sheet.emplace_back();
    // Stops at the shorter of the two lines: a short row lacks its last columns altogether, and
    // surplus cells are left out and logged.
    for (std::size_t column = 0; column < std::min(names.size(), cells.size()); ++column) {
      // A quote still in the cell was doubled in the text, so it is meant, at the ends too.
      row.try_emplace(Trimmed(names[column]), SheetText::Strip(cells[column], "\r"));
    }
    // The new row is already counted, so the first line after the names is reported as 1.
    if (cells.size() > names.size()) SheetText::LogSurplusCells(sheet.size());
  }
  return sheet;
}

// The text "a,b",c makes three cells here, where `ReadNew` makes two.
Sheet Read(std::string_view text) {
  return SheetText::ReadPlain(SheetText::Lines(text), ',', Trimmed,
                              [](std::string_view cell) { return std::string(cell); });
}

Sheet ReadFile(std::string_view path) {
  // Read without regard to quoting, so a cell in a content file cannot contain a comma.
  if (Content::Exists(path)) return Read(Content::Read(path));
  Log::Error("[ReadData] Read data null");
  return {};
}

}  // namespace roost::CSVOnlineReader
