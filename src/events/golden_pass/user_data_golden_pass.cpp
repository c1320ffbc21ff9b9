/*
 * Keeps the pass's claim marks by tier and works out when the pass ends. Reads accept missing or
 * short entries, and writes fill them in.
 */
#include "events/golden_pass/user_data_golden_pass.h"

#include <cstddef>

namespace roost {

DateTime FirstOfNextMonth(DateTime now) {
  // On 14 December this gives 31 December, and the added day carries into 1 January of the next
  // year.
  const DateTime lastDay(now.Year(), now.Month(), DateTime::DaysInMonth(now.Year(), now.Month()));
  return lastDay.AddDays(1);
}

void UserDataGoldenPass::AddDatas(int key, std::vector<bool> list) {
  // An existing entry is kept, so adding a tier again cannot wipe its claims.
  Datas.try_emplace(key, std::move(list));
}

std::array<bool, 2> UserDataGoldenPass::GetDatas(int key) const {
  std::array<bool, 2> marks{};
  const auto found = Datas.find(key);
  if (found == Datas.end()) return marks;
  // The second bound leaves marks missing from a short entry false.
  for (std::size_t i = 0; i < marks.size() && i < found->second.size(); ++i) {
    marks[i] = found->second[i];
  }
  return marks;
}

// A stored entry that has lost a mark is made whole again rather than read past its end.
void UserDataGoldenPass::SetClaimed(int key, GoldenPassType type) {
  const auto index = static_cast<std::size_t>(type);
  if (type == GoldenPassType::Level) return;
  std::vector<bool>& marks = Datas[key];
  if (marks.size() <= index) marks.resize(2, false);
  marks[index] = true;
}

void UserDataGoldenPass::SetEndTime() { EndTime = FirstOfNextMonth(DateTime::Now()); }

bool UserDataGoldenPass::IsOverTime() const { return DateTime::Now() > EndTime; }

}  // namespace roost
