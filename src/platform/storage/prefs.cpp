/*
 * Serves preferences from a map in memory and queues each change for the database file. A setter
 * or `Delete` updates `entries` at once and leaves the key's latest state in `uncommitted`;
 * `Commit` hands that queue to `PrefsFile` and empties it only when the write succeeds. `Open`
 * fills the map from the file, and while no file is open a commit just empties the queue. The
 * functions share this state without a lock, so calls must not overlap.
 */
#include "platform/storage/prefs.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <unordered_map>
#include <utility>

#include "platform/core/fault.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/prefs_file.h"

namespace roost::Prefs {
namespace {

struct Entry {
  SqlValue value;
  /// That the value is read as something else has been logged.
  bool replacementNoted = false;
};

struct KeyHash : std::hash<std::string_view> {
  using is_transparent = void;
};

std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>> entries;
// A null value here stands for a deletion. Each key has one value, so only the last of several
// writes between two commits reaches the file.
PrefsFile::Values uncommitted;
std::optional<PrefsFile> file;
/// Why commits fail, while they do.
std::optional<SaveNotice> trouble;
std::vector<SaveNotice> notices;
/// While a savepoint is noting: each key changed since, with its value before, or none if it was
/// missing.
std::optional<std::unordered_map<std::string, std::optional<SqlValue>>> changedSinceSavepoint;

void NoteChange(std::string_view key, const Entry* entry) {
  if (!changedSinceSavepoint) return;
  // `try_emplace` leaves an earlier note alone: for a key that goes from 1 to 2 to 3, the note
  // stays 1. Callers must note before they change the entry.
  changedSinceSavepoint->try_emplace(std::string(key),
                                     entry ? std::optional(entry->value) : std::nullopt);
}

Entry* FindEntry(std::string_view key) {
  const auto found = entries.find(key);
  return found == entries.end() ? nullptr : &found->second;
}

template <class Kind>
const Kind* Find(std::string_view key) {
  Entry* entry = FindEntry(key);
  if (!entry) return nullptr;
  const Kind* value = std::get_if<Kind>(&entry->value);
  if (!value) NoteReplaced(key, "holds the wrong kind of value");
  return value;
}

/// Tells the player once, when the cause changes.
void NoteTrouble(SaveNotice cause, const std::string& reason) {
  DataFolder::SetShortOfRoom(cause == SaveNotice::NoRoom);
  if (trouble == cause) return;
  trouble = cause;
  notices.push_back(cause);
  const std::string message =
      Format("Progress could not be saved, and will be tried again: {0}", reason);
  Log::Error(message);
  // On a full disk the log cannot be written either.
  std::fprintf(stderr, "%s\n", message.c_str());
}

void Set(std::string_view key, SqlValue value) {
  const Entry* entry = FindEntry(key);
  // Storing an equal value queues nothing, so a setter may run in each frame without causing a
  // write.
  if (entry && entry->value == value) return;
  NoteChange(key, entry);
  uncommitted[std::string(key)] = value;
  // The fresh entry clears `replacementNoted`, so a new bad value is logged again.
  entries[std::string(key)] = {std::move(value)};
}

}  // namespace

bool Has(std::string_view key) { return FindEntry(key) != nullptr; }

int GetInt(std::string_view key, int fallback) {
  const auto* value = Find<std::int64_t>(key);
  if (!value) return fallback;
  const int fitted = SaturatingCast<int>(*value);
  if (fitted != *value)
    NoteReplaced(key, Format("holds {0}, out of range", *value), Format("{0}", fitted));
  return fitted;
}

float GetFloat(std::string_view key, float fallback) {
  const auto* value = Find<double>(key);
  if (!value) return fallback;
  // NaN fails this comparison too. A double beyond the range of float must not reach the cast,
  // whose result would be undefined: 1e300 gives the fallback.
  if (std::abs(*value) <= std::numeric_limits<float>::max()) return static_cast<float>(*value);
  NoteReplaced(key, Format("holds {0}, too large", *value));
  return fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
  const auto* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

bool GetBool(std::string_view key, bool fallback) {
  const int value = GetInt(key, fallback ? 1 : 0);
  // A stored 2 reads as false even where `fallback` is true.
  if (value != 0 && value != 1)
    NoteReplaced(key, Format("holds {0}, which is no flag", value), "false");
  return value == 1;
}

void SetInt(std::string_view key, int value) { Set(key, value); }
// SQLite stores NaN as null, which `PrefsFile::Read` takes for damage. NaN also never equals
// itself, so `Set` would queue it each time.
void SetFloat(std::string_view key, float value) { Set(key, std::isnan(value) ? 0.0 : value); }
void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
void SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }

void Delete(std::string_view key) {
  NoteChange(key, FindEntry(key));
  if (entries.erase(std::string(key)) > 0) uncommitted[std::string(key)] = {};
}

Savepoint::Savepoint() {
  if (changedSinceSavepoint) Fault("A savepoint was made while another was noting");
  changedSinceSavepoint.emplace();
}

Savepoint::~Savepoint() { changedSinceSavepoint.reset(); }

void Savepoint::RollBack() {
  if (!changedSinceSavepoint) return;
  // The notes are moved out first, because `Set` and `Delete` below note their own changes in the
  // same map.
  auto changed = std::exchange(*changedSinceSavepoint, {});
  for (auto& [key, before] : changed) {
    if (before) {
      // Going through `Set` queues the old value as well, since a commit may already have written
      // the newer one.
      Set(key, std::move(*before));
    } else {
      Delete(key);
    }
  }
  // Drops what the undoing itself noted. After a change from 5 to 7 and back, the note would be 7,
  // and a second `RollBack` would bring 7 back.
  changedSinceSavepoint->clear();
}

std::vector<std::string> Keys() {
  std::vector<std::string> keys;
  for (const auto& [key, entry] : entries) keys.push_back(key);
  std::ranges::sort(keys);
  return keys;
}

std::string Describe(std::string_view key) {
  const Entry* entry = FindEntry(key);
  if (!entry) return "";
  if (const auto* integer = std::get_if<std::int64_t>(&entry->value))
    return Format("{0}", *integer);
  return std::holds_alternative<double>(entry->value) ? Format("{0}", GetFloat(key))
                                                      : GetString(key);
}

void KeepUnreadable(std::string_view key) {
  const std::string aside = Format("{0}.unreadable", key);
  const Entry* entry = FindEntry(key);
  const Entry* kept = FindEntry(aside);
  if (!entry) return;
  NoteReplaced(key, Format("is unreadable, and kept as \"{0}\"", aside));
  if (!kept || kept->value != entry->value) Set(aside, entry->value);
}

void NoteReplaced(std::string_view key, std::string_view why, std::string_view replacement) {
  Entry* entry = FindEntry(key);
  // One flag serves all reasons, so the first warning silences later ones until the value changes.
  // A missing key has no flag and is logged each time.
  if (entry && std::exchange(entry->replacementNoted, true)) return;
  Log::Warning(Format("The preference \"{0}\" {1}; {2} takes its place", key, why, replacement));
}

bool Commit() {
  // An empty transaction would succeed on a full disk, and prove nothing.
  const bool isRetry = file && !file->IsOpenForWriting();
  if (uncommitted.empty() && !isRetry) return true;
  try {
    if (file) file->Write(uncommitted);
  } catch (const DatabaseError& error) {
    NoteTrouble(error.isNoRoom ? SaveNotice::NoRoom : SaveNotice::Failing, error.what());
    return false;
  }
  if (std::exchange(trouble, std::nullopt)) {
    // Comes before the log line, since the log file is held while room is short.
    DataFolder::SetShortOfRoom(false);
    Log::Info("Progress is being saved again");
    notices.push_back(SaveNotice::Saving);
  }
  uncommitted.clear();
  return true;
}

std::vector<SaveNotice> TakeNotices() { return std::exchange(notices, {}); }

void Open(const std::string& path) {
  Close();
  PrefsFile::Values values;
  try {
    file.emplace(path, values);
  } catch (const std::runtime_error& error) {
    throw FatalError(Format("Cannot open the saved game {0}: {1}.", path, error.what()));
  }
  // Bypasses `Set`, so that what was just read is not queued for writing.
  for (auto& [key, value] : values) entries[key] = {std::move(value)};
  if (file->WasDamaged()) notices.push_back(SaveNotice::Damaged);
  // This sets `trouble`, so the first commit that succeeds gives a `Saving` notice.
  if (!file->IsOpenForWriting()) NoteTrouble(SaveNotice::NoRoom, "the disk is full");
}

void Close() {
  file.reset();
  entries.clear();
  uncommitted.clear();
  trouble.reset();
  notices.clear();
}

}  // namespace roost::Prefs
