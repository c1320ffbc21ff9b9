#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/storage/database.h"

namespace roost {

/// The file behind `Prefs`. Each good start leaves a copy in "<path>.backup". A damaged file is set
/// aside as "<path>.damaged-N", and that copy takes its place. So is a copy of a write-ahead log
/// whose recovery would lose committed frames, with the file as it was, before the rest is used.
class PrefsFile {
 public:
  using Values = std::map<std::string, SqlValue>;

  /// Fills `values` with what is stored. On a full disk that is all it does: it writes once there
  /// is room. Throws when the disk or a permission is in the way.
  PrefsFile(std::string path, Values& values);

  /// Stores all of `changes` or, throwing, none. A null value deletes its key.
  void Write(const Values& changes);

  /// Whether part of the progress was found damaged and set aside at the start.
  bool WasDamaged() const { return _wasDamaged; }
  /// False after a start that found no room, until a write finds some.
  bool IsOpenForWriting() const { return _database.has_value(); }

 private:
  Values Open();
  Values ReadWithoutRoom();
  void OpenForWriting();
  static Values Read(Database& database);
  void KeepDamagedLog();
  void ReplaceDamagedFile(bool useBackup);
  void MakeBackup();
  std::string BackupPath() const { return _path + ".backup"; }

  std::string _path;
  std::optional<Database> _database;
  bool _wasDamaged = false;
};

}  // namespace roost
