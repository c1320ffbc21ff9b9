#include "platform/storage/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <utility>

#include "platform/core/fault.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/storage/prefs.h"

namespace roost {
namespace {

namespace fs = std::filesystem;

fs::path openFolder;
bool shortOfRoom = false;

/// The logs' older files, as each log names them when it starts a new one.
constexpr std::string_view kOlderLogs[] = {"roost.1.log", "services.1.jsonl"};

[[noreturn]] void FailUnwritable(const std::string& folder, const std::string& reason) {
  throw FatalError(Format("Cannot write to the data folder {0}: {1}. Choose another with --data.",
                          folder, reason));
}

/// The system lets go of the lock when the process ends, however it ends.
int CreateAndLock(const std::string& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) FailUnwritable(folder, error.message());
  if (access(folder.c_str(), W_OK | X_OK) != 0) FailUnwritable(folder, std::strerror(errno));

  const int lock = open((fs::path(folder) / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (lock < 0) FailUnwritable(folder, std::strerror(errno));
  if (flock(lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(lock);
    throw FatalError(
        Format("The data folder {0} is in use by another Roost. Close that one, or choose another "
               "folder with --data.",
               folder));
  }
  return lock;
}

}  // namespace

DataFolder::DataFolder(const std::string& folder) : _lock(CreateAndLock(folder)) {
  // A limit on file sizes should fail a write as a full disk does, not end the game.
  std::signal(SIGXFSZ, SIG_IGN);
  openFolder = fs::absolute(folder);
  if (!Log::OpenFile(File("roost.log"))) {
    std::fprintf(stderr, "Cannot write %s. Going on without a log.\n", File("roost.log").c_str());
  }
  try {
    Prefs::Open(File("prefs.db"));
  } catch (const FatalError& error) {
    Log::Error(error.what());
    Release();
    throw;
  }
}

DataFolder::~DataFolder() {
  // An exception may have cut a frame short between a spend and its grant.
  if (std::uncaught_exceptions() == 0 && !Prefs::Commit()) {
    std::fprintf(stderr, "The latest progress could not be saved to %s. Is the disk full?\n",
                 File("prefs.db").c_str());
  }
  Release();
}

std::string DataFolder::DefaultPath() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / "roost";
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : ".") / ".local/share/roost";
}

bool DataFolder::IsOpen() { return !openFolder.empty(); }

std::string DataFolder::File(std::string_view name) { return IsOpen() ? openFolder / name : ""; }

void DataFolder::SetShortOfRoom(bool isShort) {
  if (std::exchange(shortOfRoom, isShort) == isShort || !IsOpen()) return;
  if (isShort) {
    Log::Warning("The disk is full: the logs give way to the progress");
    for (std::string_view name : kOlderLogs) {
      std::error_code ignored;
      fs::remove(File(name), ignored);
    }
  }
  Log::HoldFile(isShort);
}

bool DataFolder::IsShortOfRoom() { return shortOfRoom; }

void DataFolder::Release() const {
  Prefs::Close();
  SetShortOfRoom(false);
  Log::CloseFile();
  openFolder.clear();
  close(_lock);
}

}  // namespace roost
