/*
 * Decides which achievements stay hidden, and loads the achievement table for lookups by name.
 */
#include "events/achievements/achiviement.h"

#include <algorithm>

#include "data/config/const.h"

namespace roost {

bool Achiviement::IsHidden() const {
  return Name == Const::Try_Hard || Name == Const::Un_Box ||
         Name == Const::Finding_Help_More_Branch;
}

const AchivementData& AchivementData::Instance() {
  // Loaded at the first call and kept for the whole run, so pointers from `Find` stay valid.
  static const AchivementData table{
      LoadTable<std::vector<Achiviement>>("tables/achievements.json")};
  return table;
}

const Achiviement* AchivementData::Find(std::string_view name) const {
  const auto found = std::ranges::find(Achievements, name, &Achiviement::Name);
  return found == Achievements.end() ? nullptr : &*found;
}

}  // namespace roost
