/*
 * Loads the task table on first use, keeps it until the program ends, and finds rows by exact
 * name.
 */
#include "events/tasks/quest.h"

#include <algorithm>

namespace roost {

// Compares the name itself, so rewording the task in `kKinds` would make it visible.
bool Quest::IsHidden() const { return Name == "Retry the level 3 times"; }

const QuestDataSO& QuestDataSO::Instance() {
  static const QuestDataSO table{LoadTable<std::vector<Quest>>("tables/daily_tasks.json")};
  return table;
}

const Quest* QuestDataSO::Find(std::string_view name) const {
  const auto found = std::ranges::find(Quests, name, &Quest::Name);
  return found == Quests.end() ? nullptr : &*found;
}

}  // namespace roost
