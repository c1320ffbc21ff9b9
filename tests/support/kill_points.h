#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

namespace roost {

/// Keeps a copy of a data folder for each moment at which a kill would leave something new on the
/// disk. A restart depends on nothing but the folder, so a frame that left it alone needs no copy.
class KillPoints {
 public:
  /// Copies of `data` go into `copies`.
  KillPoints(std::filesystem::path data, std::filesystem::path copies)
      : _data(std::move(data)), _copies(std::move(copies)) {}

  /// Copies the folder as `name`, if it has changed since the last copy. Tells whether it did.
  bool Take(const std::string& name) {
    const std::string now = SavedBytes();
    if (std::exchange(_saved, now) == now) return false;
    std::filesystem::copy(_data, _copies / name);
    return true;
  }

  /// The database and its log, as a kill at this moment would leave them.
  std::string SavedBytes() const {
    std::ostringstream bytes;
    for (const char* file : {"prefs.db", "prefs.db-wal"})
      bytes << std::ifstream(_data / file).rdbuf();
    return bytes.str();
  }

 private:
  std::filesystem::path _data;
  std::filesystem::path _copies;
  std::string _saved;
};

}  // namespace roost
