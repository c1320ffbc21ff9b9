#pragma once

#include "data/sheets/sheet.h"

/// Reads sheets whose cells are separated by ";", and in which "|" stands for a space.
namespace roost::CSVReader {

/// The rows of a content file, none if it is missing. Here "|" stays as it is.
Sheet Read(std::string_view path);

Sheet ReadStringDataType(std::string_view text);
/// The same, with a space ending a line too.
Sheet ReadStringData(std::string_view text);

/// The second cell of each line but the first, under its first cell.
SheetRow ReadKeyValue(std::string_view text);
/// The same, with a space ending a line too.
SheetRow ReadKeyValueType(std::string_view text);

}  // namespace roost::CSVReader
