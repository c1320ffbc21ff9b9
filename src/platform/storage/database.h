#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace roost {

/// Null, an integer, a real or a text. A blob reads as null.
using SqlValue = std::variant<std::monostate, std::int64_t, double, std::string>;

/// One row of a result. A column of another kind reads as 0 or as the empty text.
struct SqlRow {
  std::vector<SqlValue> columns;

  std::int64_t Integer(int column) const;
  std::string Text(int column) const;
};

class DatabaseError : public std::runtime_error {
 public:
  DatabaseError(const std::string& message, bool isDamage, bool isNoRoom = false)
      : std::runtime_error(message), isDamage(isDamage), isNoRoom(isNoRoom) {}

  /// The file's contents are at fault, not the disk, a permission or another program.
  bool isDamage;
  /// The disk, or the player's share of it, is full.
  bool isNoRoom;
};

enum class DatabaseAccess {
  /// Creates the file if need be, and keeps it in WAL mode.
  Write,
  /// For reading only: writes nothing, not even the shared memory beside the file, so it works on a
  /// full disk. The file must exist, and other programs are kept out while the connection lasts.
  Read,
};

/// An SQLite file in WAL mode, where a commit is cheap and survives a kill. Everything here throws
/// `DatabaseError`.
class Database {
 public:
  /// Opens or creates the file; ":memory:" needs none. While another program writes to it, a
  /// statement waits for up to `busyMilliseconds`.
  explicit Database(const std::string& path, int busyMilliseconds = 2000,
                    DatabaseAccess access = DatabaseAccess::Write);
  ~Database();

  /// Runs one statement, with `arguments` in place of its question marks, and returns its rows.
  std::vector<SqlRow> Run(std::string_view sql, std::initializer_list<SqlValue> arguments = {});

  /// Keeps all that `work` does, or, if it throws or the commit fails, none of it.
  void Transaction(const std::function<void()>& work);

  /// Throws unless the whole file is sound.
  void CheckIntegrity();

 private:
  void Check(int status);

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

}  // namespace roost
