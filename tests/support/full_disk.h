#pragma once

#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>

namespace roost {

/// While it lives, every write of SQLite's from the Nth on finds the disk full.
class FullDisk {
 public:
  explicit FullDisk(int writesThatSucceed) {
    _left = writesThatSucceed;
    Install(reinterpret_cast<sqlite3_syscall_ptr>(Write));
  }
  ~FullDisk() { Install(nullptr); }

  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

  bool WasHit() const { return _left < 0; }

 private:
  static void Install(sqlite3_syscall_ptr call) {
    sqlite3_vfs* system = sqlite3_vfs_find(nullptr);
    system->xSetSystemCall(system, "pwrite64", call);
  }

  static ssize_t Write(int file, const void* bytes, size_t count, off_t offset) {
    if (--_left >= 0) return pwrite(file, bytes, count, offset);
    errno = ENOSPC;
    return -1;
  }

  static inline int _left = 0;
};

}  // namespace roost
