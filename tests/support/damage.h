#pragma once

#include <filesystem>
#include <fstream>
#include <string>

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

}  // namespace roost
