#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/core/date_time.h"

namespace roost {

/// The texts that the backend keeps for one player, by key.
using CloudData = std::map<std::string, std::string>;

/// What every player may see of an account. Other players wrote it, so show it as literal text.
struct AccountProfile {
  std::string playerId;
  /// Empty until the player has chosen one.
  std::string displayName;
  DateTime created;
  /// Where the player's picture is; empty until they have given one.
  std::string avatarUrl;
  std::map<std::string, int> statistics;

  /// 0 for a statistic that was never submitted.
  int Statistic(const std::string& name) const {
    const auto found = statistics.find(name);
    return found == statistics.end() ? 0 : found->second;
  }
};

/// The answer to a login with a social identity.
struct SocialLogin {
  std::string playerId;
  /// Absent exactly when the login created the account.
  std::optional<AccountProfile> profile;
};

/// One row of a board.
struct BoardEntry {
  /// From 0.
  int position = 0;
  int value = 0;
  AccountProfile profile;
};

/// Who is ranked on a board. The player is among their own friends.
enum class BoardScope { Everybody, Friends };

}  // namespace roost
