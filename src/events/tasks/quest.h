#pragma once

#include <string>
#include <string_view>

#include "events/gifts/gift_type.h"
#include "platform/core/json_record.h"

namespace roost {

/// One daily task: an entry of the player's list, or the row of the task table with that `Name`.
struct Quest {
  std::string Name;
  /// Progress today.
  int ProcessMin = 0;
  /// The target. Only the table's counts.
  int ProcessMax = 0;
  /// Kept, although every claim pays `AppConfig::QuestValue`.
  int reward = 0;
  roost::GiftType GiftType = roost::GiftType::COINS;
  bool isReceived = false;
  /// In the table: the key of the description, whose `{0}` is the target.
  std::string keyLocalized = "";
  float RewardPercent = 0;

  /// A hidden task is counted, but never shown.
  bool IsHidden() const;

  JSON_MEMBERS(Name, ProcessMin, ProcessMax, reward, GiftType, isReceived, keyLocalized,
               RewardPercent)
};

/// The task table, tables/daily_tasks.json.
struct QuestDataSO {
  static const QuestDataSO& Instance();

  /// Null when there is no such row.
  const Quest* Find(std::string_view name) const;

  std::vector<Quest> Quests;
};

}  // namespace roost
