#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace roost {

/// The cells of one line of a spreadsheet, by the names of their columns.
using SheetRow = std::map<std::string, std::string, std::less<>>;
using Sheet = std::vector<SheetRow>;

/// What the readers of spreadsheet text share.
namespace SheetText {

using Cleaner = std::function<std::string(std::string_view)>;

inline constexpr std::string_view kLineBreaks = "\n\r";

/// The pieces of `text` between any of the characters in `breaks`, empty ones included.
std::vector<std::string_view> Lines(std::string_view text, std::string_view breaks = kLineBreaks);

/// `text` without any of `characters` at either end.
std::string Strip(std::string_view text, std::string_view characters);

/// Reads lines that know no quoting, the first of which names the columns. A line whose first cell
/// is empty is skipped, and of two columns with one name the last wins.
Sheet ReadPlain(std::span<const std::string_view> lines, char separator, const Cleaner& cleanName,
                const Cleaner& cleanCell);

void LogSurplusCells(std::size_t rowNumber);

}  // namespace SheetText
}  // namespace roost
