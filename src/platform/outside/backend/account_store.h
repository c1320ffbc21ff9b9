#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/outside/backend/backend_types.h"
#include "platform/storage/database.h"

namespace roost {

/// The local backend's tables, in one SQLite file that several games may use at once. Everything
/// here throws `DatabaseError`, and making one does so for a file that is damaged anywhere.
class AccountStore {
 public:
  explicit AccountStore(const std::string& path);

  /// The id of the player who logs in with `credential`.
  std::string FindOrCreate(const std::string& credential);
  /// The id of the player who logs in with `credential`, if there is one.
  std::optional<std::string> Find(const std::string& credential);

  AccountProfile Profile(const std::string& player);
  /// False, and nothing changed, when another account holds that name. A name with a "#" is
  /// taken when another's part before its first "#" is the same, whatever follows; a name without
  /// one only when another is exactly it.
  bool SetDisplayName(const std::string& player, const std::string& name);

  void SetAvatarUrl(const std::string& player, const std::string& url);

  CloudData Data(const std::string& player);
  CloudData PublicData(const std::string& player);
  void SetData(const std::string& player, const CloudData& data);

  void SetStatistic(const std::string& player, const std::string& statistic, int value);
  std::vector<BoardEntry> Board(const std::string& player, const std::string& statistic,
                                BoardScope scope, int start, int maxRows);
  BoardEntry OwnEntry(const std::string& player, const std::string& statistic, BoardScope scope);

 private:
  /// The player and the value of each row of the board, best first.
  std::vector<SqlRow> Ranking(const std::string& player, const std::string& statistic,
                              BoardScope scope);

  Database _database;
};

}  // namespace roost
