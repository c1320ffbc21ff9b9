#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/storage/database.h"

namespace roost {

/// The file behind `Prefs`. Each good start leaves a copy in "<path>.backup". A damaged file is set
/// aside as "<path>.damaged-N", and that copy takes its place.
class PrefsFile {
 public:
  using Values = std::map<std::string, SqlValue>;

  /// Fills `values` with what is stored. Throws when the disk or a permission is in the way.
  PrefsFile(std::string path, Values& values);

  /// Stores all of `changes` or, throwing, none. A null value deletes its key.
  void Write(const Values& changes);

 private:
  Values Open();
  void ReplaceDamagedFile(bool useBackup);
  void MakeBackup();
  std::string BackupPath() const { return _path + ".backup"; }

  std::string _path;
  std::optional<Database> _database;
};

}  // namespace roost
