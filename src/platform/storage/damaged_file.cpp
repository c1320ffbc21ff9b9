/*
 * Copies a damaged file, with its `-wal` companion if there is one, to an unused name beside it,
 * and can then remove the original.
 */
#include "platform/storage/damaged_file.h"

#include <filesystem>

#include "platform/core/format.h"

namespace roost::DamagedFile {
namespace {

namespace fs = std::filesystem;

}  // namespace

std::string UnusedName(const std::string& path) {
  for (int number = 1;; ++number) {
    // With "a.db.damaged-1" present, "a.db" gets "a.db.damaged-2".
    std::string name = Format("{0}.damaged-{1}", path, number);
    if (!fs::exists(name)) return name;
  }
}

std::string KeepCopy(const std::string& path) {
  const std::string aside = UnusedName(path);
  fs::copy_file(path, aside);
  if (fs::exists(path + "-wal")) fs::copy_file(path + "-wal", aside + "-wal");
  return aside;
}

std::string SetAside(const std::string& path) {
  std::string aside = KeepCopy(path);
  // Reached once the copies are made: a failed one throws and leaves the originals in place.
  fs::remove(path + "-wal");
  fs::remove(path + "-shm");
  fs::remove(path);
  return aside;
}

}  // namespace roost::DamagedFile
