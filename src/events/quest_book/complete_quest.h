#pragma once

#include <deque>

#include "events/quest_book/nearest_quest.h"

namespace roost {

/// The banner that slides in during play when an achievement reaches a tier. Tiers reached while it
/// shows wait their turn; it leaves after the last.
class CompleteQuest : public NearestQuest {
 public:
  void AddAchievement(const Achiviement& entry) { _quests.push_back(entry); }
  void Reset() override;

 private:
  void OnActivate() override;
  void OnDeactivate() override;

  Steps Show();

  Vec2 _originalPos;
  std::deque<Achiviement> _quests;
};

}  // namespace roost
