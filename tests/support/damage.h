#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/storage/database.h"

namespace roost {

/// The first page written to the write-ahead log, as a worn disk or a stray write might leave it.
/// False when the log holds no frame to damage.
inline bool DamageFirstLogFrame(const std::string& log) {
  // A header of 32 bytes, then each frame's header of 24 and its page.
  constexpr std::streamoff kInsideFirstPage = 32 + 24 + 100;
  std::error_code error;
  if (std::filesystem::file_size(log, error) <= kInsideFirstPage || error) return false;
  std::fstream file(log, std::ios::in | std::ios::out | std::ios::binary);
  file.seekg(kInsideFirstPage);
  const char byte = static_cast<char>(file.get() ^ 0x5a);
  file.seekp(kInsideFirstPage);
  file.put(byte);
  return true;
}

/// The first page of `table` in the closed database at `path` overwritten with noise, as a stray
/// write might leave it: the file's header stays sound, so that it opens, and only what reads the
/// table fails.
inline void DamageTable(const std::string& path, const std::string& table) {
  std::streamoff pageSize = 0;
  std::streamoff page = 0;
  {
    Database database(path);
    pageSize = database.Run("PRAGMA page_size").at(0).Integer(0);
    page =
        database.Run("SELECT rootpage FROM sqlite_schema WHERE name = ?", {table}).at(0).Integer(0);
  }
  std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
  file.seekp((page - 1) * pageSize);
  for (std::streamoff at = 0; at < pageSize; ++at) file.put(static_cast<char>(at * 151 % 251));
}

}  // namespace roost
