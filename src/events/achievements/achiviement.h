#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "events/gifts/gift_type.h"
#include "platform/core/json_record.h"

namespace roost {

/// A long-running count with tiers: an entry of the player's record, or the row of the achievement
/// table with that `Name`.
struct Achiviement {
  std::string Name;
  /// A note for whoever edits the table.
  std::string Quest;
  /// The keys of the title and of the description, whose `{0}` is the tier's target.
  std::string name_localized;
  std::string quest_localized;
  int ProcessMin = 0;
  /// The current tier's target.
  int Base = 0;
  /// What each claim adds to the target, and where progress and target stop. Only the table's
  /// count.
  int Scale = 0;
  int Max = 0;
  GiftType TypeGift = GiftType::COINS;
  /// Kept, although every claim pays `AppConfig::QuestValue`.
  int Reward = 0;
  /// The last tier has been claimed.
  bool IsRecived = false;

  bool IsUnlocked() const { return ProcessMin >= Base; }
  int Remaining() const { return SaturatingSubtract(Base, ProcessMin); }
  /// A hidden achievement is counted, but never shown in the quest book.
  bool IsHidden() const;

  JSON_MEMBERS(Name, Quest, name_localized, quest_localized, ProcessMin, Base, Scale, Max, TypeGift,
               Reward, IsRecived)
};

/// The achievement table, tables/achievements.json.
struct AchivementData {
  static const AchivementData& Instance();

  /// Null when there is no such row.
  const Achiviement* Find(std::string_view name) const;

  std::vector<Achiviement> Achievements;
};

}  // namespace roost
