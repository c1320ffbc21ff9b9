/*
 * Keeps accounts, player data, statistics, friends and avatars in SQLite tables, and answers
 * requests with queries over them. Each statistic is stored with a period label, which is worked
 * out again on reading, so last week's rows stop matching without anything having to clear them.
 * One ranking query serves both the board pages and a player's own entry. Where a write depends on
 * an earlier read, both share a transaction, as another game may be using the file.
 */
#include "platform/outside/backend/account_store.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>

#include "platform/core/json_record.h"
#include "platform/core/utf8.h"

namespace roost {
namespace {

// Run in full whenever a store is made, hence `IF NOT EXISTS`. The inserts into `statistics`,
// `user_data` and `avatars` name no columns, so they depend on the column order here. A statistic
// has one row per player, so a new week's value replaces the old one.
constexpr const char* kTables[] = {
    "CREATE TABLE IF NOT EXISTS accounts(id TEXT PRIMARY KEY, credential TEXT UNIQUE NOT NULL,"
    " display_name TEXT NOT NULL DEFAULT '', created TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS user_data(player TEXT, key TEXT, value TEXT NOT NULL,"
    " PRIMARY KEY(player, key))",
    "CREATE TABLE IF NOT EXISTS statistics(player TEXT, name TEXT, period TEXT,"
    " value INTEGER NOT NULL, reached INTEGER NOT NULL, PRIMARY KEY(player, name))",
    "CREATE TABLE IF NOT EXISTS friends(player TEXT, friend TEXT, PRIMARY KEY(player, friend))",
    "CREATE TABLE IF NOT EXISTS avatars(player TEXT PRIMARY KEY, url TEXT NOT NULL)",
};

struct Settings {
  /// Their boards start empty every Monday.
  std::vector<std::string> weeklyStatistics;
  /// The keys of a player's data that other players may read.
  std::vector<std::string> publicKeys;

  JSON_MEMBERS(weeklyStatistics, publicKeys)
};

const Settings& GetSettings() {
  static const auto settings = LoadTable<Settings>("config/backend.json");
  return settings;
}

/// What a value submitted now counts for: this week, by its Monday, or all time, which is "".
std::string PeriodOf(const std::string& statistic) {
  if (std::ranges::count(GetSettings().weeklyStatistics, statistic) == 0) return "";
  const DateTime today = DateTime::Today();
  // With Sunday as 0, Monday (1) gives 0, Wednesday (3) gives 2 and Sunday gives 6, so a Sunday
  // still counts for the week that began six days earlier.
  const int daysSinceMonday = (static_cast<int>(today.DayOfWeek()) + 6) % 7;
  return today.AddDays(-daysSinceMonday).ToIso();
}

/// Sixteen hexadecimal digits. The factor is odd, so no two accounts get the same ones.
std::string IdOfAccount(std::uint64_t number) {
  constexpr std::uint64_t kScatter = 0x9E37'79B9'7F4A'7C15;
  char digits[17];
  // The product wraps at 64 bits, where multiplying by an odd number can be undone. Account 1 gets
  // the factor's own digits, 9E3779B97F4A7C15.
  std::snprintf(digits, sizeof digits, "%016" PRIX64, number * kScatter);
  return digits;
}

/// Where the name part of a display name ends, and what the game packs beside it begins.
constexpr char kNameEnd = '#';

/// Whether an account but `player`'s holds `name`, or the part of it that counts.
bool IsHeld(Database& database, const std::string& player, const std::string& name) {
  const std::size_t end = name.find(kNameEnd);
  // An empty name, or one with nothing before its "#", is never held, so any number of accounts
  // may have it.
  if (name.empty() || end == 0) return false;
  if (end == std::string::npos) {
    return !database
                .Run("SELECT 1 FROM accounts WHERE display_name = ? AND id != ?", {name, player})
                .empty();
  }
  // The "#" added to the stored name gives `instr` something to find in every row. A stored "Ann"
  // is thus compared as "Ann", and "Ann#7" is refused beside either "Ann" or "Ann#2".
  return !database
              .Run(
                  "SELECT 1 FROM accounts WHERE id != ?1 AND"
                  " substr(display_name, 1, instr(display_name || ?3, ?3) - 1) = ?2",
                  {player, name.substr(0, end), std::string(1, kNameEnd)})
              .empty();
}

// The queries whose rows come here must select the value as their second column.
int ValueOf(const SqlRow& row) { return SaturatingCast<int>(row.Integer(1)); }

}  // namespace

AccountStore::AccountStore(const std::string& path) : _database(path) {
  // A damaged page would otherwise fail only the requests that read it, every time.
  _database.CheckIntegrity();
  for (const char* table : kTables) _database.Run(table);
}

std::string AccountStore::FindOrCreate(const std::string& credential) {
  std::string player;
  _database.Transaction([&] {
    const auto known = _database.Run("SELECT id FROM accounts WHERE credential = ?", {credential});
    if (!known.empty()) {
      player = known.front().Text(0);
      return;
    }
    // SQLite numbers the new row one above the highest rowid, so the id is made from the row's own
    // number. Lookup, numbering and insert share the transaction, or two games could both pick the
    // same number.
    const std::uint64_t last = _database.Run("SELECT max(rowid) FROM accounts").at(0).Integer(0);
    player = IdOfAccount(last + 1);
    _database.Run("INSERT INTO accounts(id, credential, created) VALUES(?, ?, ?)",
                  {player, credential, DateTime::Now().ToIso()});
  });
  return player;
}

std::optional<std::string> AccountStore::Find(const std::string& credential) {
  const auto known = _database.Run("SELECT id FROM accounts WHERE credential = ?", {credential});
  if (known.empty()) return std::nullopt;
  return known.front().Text(0);
}

// An unknown player is no error: the loops find no rows, and the profile holds just the id and
// default values.
AccountProfile AccountStore::Profile(const std::string& player) {
  AccountProfile profile;
  profile.playerId = Utf8::Sanitise(player);
  for (const SqlRow& row :
       _database.Run("SELECT display_name, created FROM accounts WHERE id = ?", {player})) {
    profile.displayName = Utf8::Sanitise(row.Text(0));
    profile.created = DateTime::Parse(row.Text(1)).value_or(DateTime());
  }
  for (const SqlRow& row : _database.Run("SELECT url FROM avatars WHERE player = ?", {player})) {
    profile.avatarUrl = Utf8::Sanitise(row.Text(0));
  }
  for (const SqlRow& row :
       _database.Run("SELECT name, value, period FROM statistics WHERE player = ?", {player})) {
    // A weekly value from an earlier week is still in the table but is left out here, so
    // `Statistic` gives 0 for it.
    if (row.Text(2) == PeriodOf(row.Text(0))) profile.statistics[row.Text(0)] = ValueOf(row);
  }
  return profile;
}

bool AccountStore::SetDisplayName(const std::string& player, const std::string& name) {
  bool free = true;
  _database.Transaction([&] {
    // The check skips the player's own row, so sending one's present name again succeeds.
    free = !IsHeld(_database, player, name);
    if (free) _database.Run("UPDATE accounts SET display_name = ? WHERE id = ?", {name, player});
  });
  return free;
}

void AccountStore::SetAvatarUrl(const std::string& player, const std::string& url) {
  _database.Run("REPLACE INTO avatars VALUES(?, ?)", {player, url});
}

CloudData AccountStore::Data(const std::string& player) {
  CloudData data;
  for (const SqlRow& row :
       _database.Run("SELECT key, value FROM user_data WHERE player = ?", {player})) {
    data[row.Text(0)] = row.Text(1);
  }
  return data;
}

CloudData AccountStore::PublicData(const std::string& player) {
  CloudData data = Data(player);
  // Keys are private unless listed: with an empty list, other players see nothing.
  std::erase_if(data, [](const auto& entry) {
    return std::ranges::count(GetSettings().publicKeys, entry.first) == 0;
  });
  return data;
}

void AccountStore::SetData(const std::string& player, const CloudData& data) {
  _database.Transaction([&] {
    for (const auto& [key, value] : data) {
      _database.Run("REPLACE INTO user_data VALUES(?, ?, ?)", {player, key, value});
    }
  });
}

// `reached` is a counter over the whole table, not a time: each real change takes the highest
// number so far plus one. If one player reaches 50 as number 4 and another as number 5, the first
// ranks higher, and sending 50 again keeps the 4. In a new week the period differs, so even an
// equal value is written with a new number.
void AccountStore::SetStatistic(const std::string& player, const std::string& statistic,
                                int value) {
  // Sending the same value again must not cost the player their place among equals.
  _database.Run(
      "INSERT INTO statistics VALUES(?, ?, ?, ?, (SELECT ifnull(max(reached), 0) + 1 FROM"
      " statistics)) ON CONFLICT DO UPDATE SET period = excluded.period, value = excluded.value,"
      " reached = excluded.reached WHERE value != excluded.value OR period != excluded.period",
      {player, statistic, PeriodOf(statistic), std::int64_t{value}});
}

std::vector<BoardEntry> AccountStore::Board(const std::string& player, const std::string& statistic,
                                            BoardScope scope, int start, int maxRows) {
  const std::vector<SqlRow> rows = Ranking(player, statistic, scope);
  std::vector<BoardEntry> entries;
  // A negative start counts as 0, and a start past the end gives an empty page. Of 12 rows, start
  // 10 with 5 rows at most gives positions 10 and 11.
  for (int at = std::max(start, 0); at < std::ssize(rows) && std::ssize(entries) < maxRows; ++at) {
    entries.push_back({at, ValueOf(rows[at]), Profile(rows[at].Text(0))});
  }
  return entries;
}

BoardEntry AccountStore::OwnEntry(const std::string& player, const std::string& statistic,
                                  BoardScope scope) {
  const std::vector<SqlRow> rows = Ranking(player, statistic, scope);
  const auto own = std::ranges::find(rows, player, [](const SqlRow& row) { return row.Text(0); });
  // Without a row of their own, the player's position is the number of rows: behind 12 ranked
  // players it is 12, with value 0.
  return {static_cast<int>(own - rows.begin()), own == rows.end() ? 0 : ValueOf(*own),
          Profile(player)};
}

std::vector<SqlRow> AccountStore::Ranking(const std::string& player, const std::string& statistic,
                                          BoardScope scope) {
  const std::int64_t everybody = scope == BoardScope::Everybody;
  // For everybody, `?3` is 1 and the bracket holds for every row; for friends it is 0, which
  // leaves the player and those listed as their friends. Equal values are ordered by `reached`,
  // lowest first.
  return _database.Run(
      "SELECT player, value FROM statistics WHERE name = ?1 AND period = ?2 AND (?3 OR player = ?4"
      " OR player IN (SELECT friend FROM friends WHERE player = ?4)) ORDER BY value DESC, reached",
      {statistic, PeriodOf(statistic), everybody, player});
}

}  // namespace roost
