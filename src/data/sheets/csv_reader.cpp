/*
 * Cuts text into lines and turns them into rows that own their strings. Read and the two
 * ReadStringData functions pass the lines to SheetText::ReadPlain, where the first line names the
 * columns; the key-value functions pass them to ReadPairs, which takes one pair from each line.
 * The entry points differ in where a line ends and how a cell is cleaned. Lines and cells are
 * views into the text, so it has to outlive the parse.
 */
#include "data/sheets/csv_reader.h"

#include <algorithm>

#include "platform/core/content.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/core/parse.h"

namespace roost::CSVReader {
namespace {

using SheetText::Lines;

constexpr char kSeparator = ';';
constexpr std::string_view kLineBreaksAndSpace = " \n\r";

std::string Verbatim(std::string_view cell) { return std::string(cell); }

std::string Unquoted(std::string_view cell) { return SheetText::Strip(cell, "\""); }

std::string WithSpaces(std::string_view cell) {
  std::string text = Unquoted(cell);
  std::ranges::replace(text, '|', ' ');
  return text;
}

SheetRow ReadPairs(std::span<const std::string_view> lines) {
  SheetRow pairs;
  // Skips the first line, which subspan(1) needs to exist; Lines returns at least one piece even
  // for empty text.
  for (const std::string_view line : lines.subspan(1)) {
    if (line.empty() || line.front() == kSeparator) continue;
    const std::vector<std::string_view> cells = Split(line, kSeparator);
    // Cells after the second are ignored, so "a;b;c" stores b under a.
    if (cells.size() < 2) {
      Log::Warning(Format("The key \"{0}\" of a sheet has no value: it is skipped", line));
      continue;
    }
    pairs[WithSpaces(cells[0])] = WithSpaces(cells[1]);
  }
  return pairs;
}

}  // namespace

Sheet Read(std::string_view path) {
  if (!Content::Exists(path)) return {};
  return SheetText::ReadPlain(Lines(Content::Read(path)), kSeparator, Verbatim, Unquoted);
}

Sheet ReadStringDataType(std::string_view text) {
  return SheetText::ReadPlain(Lines(text), kSeparator, Verbatim, WithSpaces);
}

Sheet ReadStringData(std::string_view text) {
  // As a space ends a line here, a cell has to write its own as "|": "Big|Nest;3 Owl;4" gives the
  // lines "Big|Nest;3" and "Owl;4".
  const std::vector<std::string_view> lines = Lines(text, kLineBreaksAndSpace);
  Log::Info(Format("Line: {0}", lines.size()));
  return SheetText::ReadPlain(lines, kSeparator, Verbatim, WithSpaces);
}

SheetRow ReadKeyValue(std::string_view text) { return ReadPairs(Lines(text)); }

SheetRow ReadKeyValueType(std::string_view text) {
  return ReadPairs(Lines(text, kLineBreaksAndSpace));
}

}  // namespace roost::CSVReader
