#include "platform/storage/prefs_file.h"

#include <cstdio>
#include <filesystem>

#include "platform/core/format.h"
#include "platform/core/log.h"

namespace roost {
namespace {

namespace fs = std::filesystem;

/// A frame never waits for another program: the commit fails, and is tried again.
constexpr int kBusyMilliseconds = 0;

std::string UnusedDamagedName(const std::string& path) {
  for (int number = 1;; ++number) {
    std::string name = Format("{0}.damaged-{1}", path, number);
    if (!fs::exists(name)) return name;
  }
}

void Announce(const std::string& message) {
  Log::Error(message);
  std::fprintf(stderr, "%s\n", message.c_str());
}

}  // namespace

PrefsFile::PrefsFile(std::string path, Values& values) : _path(std::move(path)) {
  // The file itself, then its backup, then an empty one.
  for (bool hasBackup = fs::exists(BackupPath()), isLastTry = false;; hasBackup = false) {
    try {
      values = Open();
      break;
    } catch (const DatabaseError& error) {
      if (!error.isDamage || isLastTry) throw;
      Announce(Format("{0} is damaged: {1}", _path, error.what()));
      ReplaceDamagedFile(hasBackup);
      isLastTry = !hasBackup;
    }
  }
  if (!values.empty()) MakeBackup();
}

void PrefsFile::Write(const Values& changes) {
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
  _database.emplace(_path, kBusyMilliseconds);
  _database->CheckIntegrity();
  _database->Run("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
  Values values;
  for (const SqlRow& row : _database->Run("SELECT key, value FROM prefs WHERE key IS NOT NULL")) {
    if (!std::holds_alternative<std::monostate>(row.columns[1]))
      values[row.Text(0)] = row.columns[1];
  }
  return values;
}

void PrefsFile::ReplaceDamagedFile(bool useBackup) {
  _database.reset();
  const std::string aside = UnusedDamagedName(_path);
  fs::copy_file(_path, aside);
  if (fs::exists(_path + "-wal")) fs::rename(_path + "-wal", aside + "-wal");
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
    Log::Warning(Format("The backup of {0} was not renewed: {1}", _path, error.what()));
  }
}

}  // namespace roost
