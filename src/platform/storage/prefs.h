#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/save_notice.h"

/// The preference store, which holds all of the player's state: an integer, a real or a text under
/// each key. Reads come from memory, and the writes of one frame reach the disk together. Until it
/// is opened the store lives in memory only.
///
/// stored_value.h declares one key as a property, and stored_record.h keeps JSON records.
namespace roost::Prefs {

bool Has(std::string_view key);

/// Each gives `fallback` when the key is missing or holds another kind of value.
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = "");

/// A flag is an integer, true only when it is 1.
bool GetBool(std::string_view key, bool fallback = false);

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void SetBool(std::string_view key, bool value);

void Delete(std::string_view key);

/// Sorted.
std::vector<std::string> Keys();

/// The key's value as text, whatever its kind; empty when the key is missing.
std::string Describe(std::string_view key);

/// Copies a value that makes no sense to "<key>.unreadable", before a default replaces it, and
/// logs that.
void KeepUnreadable(std::string_view key);

/// Logs a warning, once for each key and value, that the key's value is read as `replacement`
/// because it `why`: "is empty", "holds -5, below 0".
void NoteReplaced(std::string_view key, std::string_view why,
                  std::string_view replacement = "its default");

/// Notes the value of each key before its first change from here on, until it goes, so that a step
/// which fails halfway can take back all that it wrote. Only one is noting at a time.
class Savepoint {
 public:
  Savepoint();
  ~Savepoint();
  Savepoint(const Savepoint&) = delete;
  Savepoint& operator=(const Savepoint&) = delete;

  /// Puts back every key that has changed since the savepoint was made.
  void RollBack();
};

/// Writes what has changed, as one transaction; the engine calls it at the end of each frame. On
/// failure it logs and returns false, and the changes go with the next call. While commits fail,
/// each call tries again, changes or not.
bool Commit();

/// What the player should be told since the last call, oldest first.
std::vector<SaveNotice> TakeNotices();

/// Replaces what is in memory by the file's contents. On a full disk it starts from what it could
/// read, and writes once there is room. Throws `FatalError`.
void Open(const std::string& path);

/// Lets go of the file and empties the store. What was not committed is lost.
void Close();

}  // namespace roost::Prefs
