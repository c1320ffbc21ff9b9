#include "platform/storage/prefs_file.h"

#include <cstdio>
#include <filesystem>

#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/storage/damaged_file.h"
#include "platform/storage/write_ahead_log.h"

namespace roost {
namespace {

namespace fs = std::filesystem;

/// A frame never waits for another program: the commit fails, and is tried again.
constexpr int kBusyMilliseconds = 0;

void Announce(const std::string& message) {
  Log::Error(message);
  std::fprintf(stderr, "%s\n", message.c_str());
}

}  // namespace

PrefsFile::PrefsFile(std::string path, Values& values) : _path(std::move(path)) {
  if (WriteAheadLog::DropsCommits(_path + "-wal")) KeepDamagedLog();
  // The file itself, then its backup, then an empty one.
  for (bool hasBackup = fs::exists(BackupPath()), isLastTry = false;; hasBackup = false) {
    try {
      values = Open();
      break;
    } catch (const DatabaseError& error) {
      if (error.isNoRoom) {
        Announce(
            Format("There is no room on the disk for {0}: {1}. Going on without saving until "
                   "there is.",
                   _path, error.what()));
        values = ReadWithoutRoom();
        return;
      }
      if (!error.isDamage || isLastTry) throw;
      Announce(Format("{0} is damaged: {1}", _path, error.what()));
      ReplaceDamagedFile(hasBackup);
      isLastTry = !hasBackup;
    }
  }
  if (!values.empty()) MakeBackup();
}

void PrefsFile::Write(const Values& changes) {
  if (!_database) OpenForWriting();
  _database->Transaction([&] {
    for (const auto& [key, value] : changes) {
      if (std::holds_alternative<std::monostate>(value)) {
        _database->Run("DELETE FROM prefs WHERE key = ?", {key});
      } else {
        _database->Run("INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)", {key, value});
      }
    }
  });
}

PrefsFile::Values PrefsFile::Open() {
  // To SQLite a file cut down to nothing is a new database, not a damaged one.
  if (fs::is_regular_file(_path) && fs::is_empty(_path) && fs::exists(BackupPath())) {
    throw DatabaseError("the file is empty", true);
  }
  OpenForWriting();
  return Read(*_database);
}

/// A connection that writes nothing does the reading, and lets go, so that the first write opens
/// the file as usual.
PrefsFile::Values PrefsFile::ReadWithoutRoom() {
  _database.reset();
  if (!fs::exists(_path)) return {};
  Database reader(_path, kBusyMilliseconds, DatabaseAccess::Read);
  reader.CheckIntegrity();
  const bool hasTable =
      !reader.Run("SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'prefs'").empty();
  return hasTable ? Read(reader) : Values();
}

void PrefsFile::OpenForWriting() {
  try {
    _database.emplace(_path, kBusyMilliseconds);
    // Nothing is written to a damaged file.
    _database->CheckIntegrity();
    _database->Run("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
  } catch (...) {
    _database.reset();
    throw;
  }
}

PrefsFile::Values PrefsFile::Read(Database& database) {
  Values values;
  for (const SqlRow& row :
       database.Run("SELECT key, value, typeof(value) FROM prefs WHERE key IS NOT NULL")) {
    if (!std::holds_alternative<std::monostate>(row.columns[1])) {
      values[row.Text(0)] = row.columns[1];
    } else {
      // Nothing writes such a value, so it is damage; the key counts as missing.
      Log::Warning(Format("The preference \"{0}\" holds {1}; its default takes its place",
                          row.Text(0), row.Text(2) == "blob" ? "a blob" : "NULL"));
    }
  }
  return values;
}

void PrefsFile::KeepDamagedLog() {
  _wasDamaged = true;
  const std::string aside = DamagedFile::KeepCopy(_path);
  Announce(
      Format("The write-ahead log of {0} is damaged, and the progress after the damage is "
             "lost. Both are kept as {1} and {1}-wal. Going on with what could be read.",
             _path, aside));
}

void PrefsFile::ReplaceDamagedFile(bool useBackup) {
  _wasDamaged = true;
  _database.reset();
  const std::string aside = DamagedFile::KeepCopy(_path);
  fs::remove(_path + "-wal");
  fs::remove(_path + "-shm");

  // The damaged file goes last and in one step, so that a kill on the way only repeats the repair.
  if (useBackup) {
    fs::copy_file(BackupPath(), _path + ".new", fs::copy_options::overwrite_existing);
    fs::rename(_path + ".new", _path);
  } else {
    fs::remove(_path);
  }
  Announce(Format("It is kept as {0}. Going on with {1}.", aside,
                  useBackup ? "the progress saved at the last good start" : "a new game"));
}

void PrefsFile::MakeBackup() {
  const std::string draft = BackupPath() + ".new";
  try {
    fs::remove(draft);
    _database->Run("VACUUM INTO ?", {fs::absolute(draft).string()});
    fs::rename(draft, BackupPath());
  } catch (const std::exception& error) {
    // A half-written draft would take room that the progress needs.
    std::error_code ignored;
    fs::remove(draft, ignored);
    Log::Warning(Format("The backup of {0} was not renewed: {1}", _path, error.what()));
  }
}

}  // namespace roost
