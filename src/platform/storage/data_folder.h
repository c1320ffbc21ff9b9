#pragma once

#include <string>
#include <string_view>

namespace roost {

/// The folder that holds one player's files. While this object lives, no other game may use the
/// folder, and the log and the preference store are open in it.
class DataFolder {
 public:
  /// Creates the folder if need be. Throws `FatalError` when it is unwritable or in use.
  explicit DataFolder(const std::string& folder);
  /// Commits the preferences a last time.
  ~DataFolder();

  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;

  /// "roost" in `$XDG_DATA_HOME`, or else in ~/.local/share.
  static std::string DefaultPath();

  static bool IsOpen();

  /// The path of `name` in the open folder. Empty when none is open, as in most tests.
  static std::string File(std::string_view name);

  /// While the disk has no room for the progress, the logs give way: their older files are
  /// deleted, and nothing more is written to them.
  static void SetShortOfRoom(bool isShort);
  static bool IsShortOfRoom();

 private:
  void Release() const;

  int _lock = -1;
};

}  // namespace roost
