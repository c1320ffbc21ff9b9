/*
 * Works out how many moves or seconds an adventure gets and counts them down. The shared sum adds
 * a bonus for the level's difficulty tag to an estimate from its cells; the constructors store it
 * as moves, or doubled as seconds. Process then spends one unit at a time.
 */
#include "level/limits/limit_modes.h"

#include <algorithm>

#include "framework/action_event.h"
#include "framework/global_setting.h"
#include "level/tables/level.h"
#include "platform/core/format.h"
#include "platform/core/log.h"

namespace roost {
namespace {

constexpr int kSecondsPerMove = 2;

int CheckTagLevel(TAGLEVEL tag) {
  switch (tag) {
    case TAGLEVEL::NORMAL:
      return 3;
    case TAGLEVEL::HARD:
      return 6;
    case TAGLEVEL::SUPERHARD:
      return 10;
    case TAGLEVEL::INSANCE:
      return 14;
    default:
      return 0;
  }
}

// Cells holding -1 are not counted as birds. With 16 birds and a slot of 4, full is 4 and the
// result is 5 * 5 / 2 = 12, rounded down; a HARD tag makes that 18 moves or 36 seconds. A slot of
// 0 skips the division and gives 0.
int CalMove(const std::vector<int>& cells, int slot) {
  const auto birds = static_cast<int>(std::ssize(cells) - std::ranges::count(cells, -1));
  const int full = slot == 0 ? 0 : birds / slot;
  return (full + 1) * (slot + 1) / 2;
}

}  // namespace

int LimitModeBase::GetNumberLimit(const Level& levelData) {
  return CheckTagLevel(GlobalSetting::TagLevelType) +
         CalMove(levelData.getLevelData(0), levelData.getSlot(0));
}

MoveLimitMode::MoveLimitMode(const Level& levelData) {
  Type = MODELIMIT::Move_Limit;
  NumberLimit = GetNumberLimit(levelData);
  Log::Info(Format("Move Limit = {0}", NumberLimit));
}

// The callback runs once, on the step from 1 to 0. Further calls return early, so the count never
// goes below zero here.
void MoveLimitMode::Process(const Action& callback) {
  if (NumberLimit <= 0) return;
  ActionEvent::OnCountMoveLimit(--NumberLimit);
  if (NumberLimit == 0) Call(callback);
}

void MoveLimitMode::UpdateProcessValue(int value) {
  LimitModeBase::UpdateProcessValue(value);
  ActionEvent::OnUpdateMoveLimit(NumberLimit);
}

TimeLimitMode::TimeLimitMode(const Level& levelData) {
  Type = MODELIMIT::Time_Limit;
  NumberLimit = kSecondsPerMove * GetNumberLimit(levelData);
  Log::Info(Format("Time Limit = {0}", NumberLimit));
}

void TimeLimitMode::Process(const Action&) {
  if (NumberLimit > 0) --NumberLimit;
}

void TimeLimitMode::UpdateProcessValue(int value) {
  LimitModeBase::UpdateProcessValue(value);
  ActionEvent::OnCountTimeLimit(NumberLimit);
}

}  // namespace roost
