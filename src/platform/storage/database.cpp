#include "platform/storage/database.h"

#include <sqlite3.h>

#include <cerrno>

namespace roost {
namespace {

int Bind(sqlite3_stmt* statement, int index, const SqlValue& value) {
  if (const auto* integer = std::get_if<std::int64_t>(&value)) {
    return sqlite3_bind_int64(statement, index, *integer);
  }
  if (const auto* real = std::get_if<double>(&value)) {
    return sqlite3_bind_double(statement, index, *real);
  }
  if (const auto* text = std::get_if<std::string>(&value)) {
    return sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_STATIC,
                               SQLITE_UTF8);
  }
  return sqlite3_bind_null(statement, index);
}

SqlValue ReadColumn(sqlite3_stmt* statement, int column) {
  switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
      return sqlite3_column_int64(statement, column);
    case SQLITE_FLOAT:
      return sqlite3_column_double(statement, column);
    case SQLITE_TEXT: {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
      return std::string(text, sqlite3_column_bytes(statement, column));
    }
    default:
      return {};
  }
}

/// Closing folds the write-ahead log into the file. A damaged file must stay as it was found.
void LeaveUntouchedOnClose(sqlite3* connection) {
  sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

}  // namespace

std::int64_t SqlRow::Integer(int column) const {
  const auto* integer = std::get_if<std::int64_t>(&columns.at(column));
  return integer ? *integer : 0;
}

std::string SqlRow::Text(int column) const {
  const auto* text = std::get_if<std::string>(&columns.at(column));
  return text ? *text : "";
}

Database::Database(const std::string& path, int busyMilliseconds, DatabaseAccess access)
    : _connection(nullptr, sqlite3_close) {
  const bool isReader = access == DatabaseAccess::Read;
  sqlite3* connection = nullptr;
  const int status = sqlite3_open_v2(
      path.c_str(), &connection,
      isReader ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  _connection.reset(connection);
  Check(status);
  sqlite3_busy_timeout(connection, busyMilliseconds);
  if (isReader) {
    // An exclusive connection keeps the index of the write-ahead log in its own memory, where a
    // read-only one would need the shared file. Only a checkpoint would write, so none is made.
    LeaveUntouchedOnClose(connection);
    Run("PRAGMA locking_mode = EXCLUSIVE");
    return;
  }
  if (sqlite3_db_readonly(connection, "main") == 1) {
    throw DatabaseError("the file is read-only", false);
  }
  Run("PRAGMA journal_mode = WAL");
  Run("PRAGMA synchronous = NORMAL");
}

Database::~Database() = default;

std::vector<SqlRow> Database::Run(std::string_view sql, std::initializer_list<SqlValue> arguments) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(_connection.get(), sql.data(), static_cast<int>(sql.size()), &statement,
                           nullptr));
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);
  int index = 0;
  for (const SqlValue& argument : arguments) Check(Bind(statement, ++index, argument));

  std::vector<SqlRow> rows;
  int status = SQLITE_OK;
  while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
    SqlRow& row = rows.emplace_back();
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
      row.columns.push_back(ReadColumn(statement, column));
    }
  }
  Check(status);
  return rows;
}

void Database::Transaction(const std::function<void()>& work) {
  Run("BEGIN IMMEDIATE");
  try {
    work();
    Run("COMMIT");
  } catch (...) {
    // After some errors SQLite has rolled back by itself, and then this one fails harmlessly.
    sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void Database::CheckIntegrity() {
  const std::string verdict = Run("PRAGMA integrity_check(1)").at(0).Text(0);
  if (verdict == "ok") return;
  LeaveUntouchedOnClose(_connection.get());
  throw DatabaseError(verdict, true);
}

void Database::Check(int status) {
  if (status == SQLITE_OK || status == SQLITE_DONE) return;
  // A plain SQLITE_ERROR is how a missing table or column, or an unknown format, is reported.
  const bool isDamage =
      status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR;
  // Where the disk ran out, SQLite often reports no more than an I/O error.
  const int systemError = sqlite3_system_errno(_connection.get());
  const bool isNoRoom =
      (status & 0xff) == SQLITE_FULL ||
      ((status & 0xff) == SQLITE_IOERR && (systemError == ENOSPC || systemError == EDQUOT));
  const DatabaseError error(sqlite3_errmsg(_connection.get()), isDamage, isNoRoom);
  if (isDamage) LeaveUntouchedOnClose(_connection.get());
  throw error;
}

}  // namespace roost
