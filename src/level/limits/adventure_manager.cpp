/*
 * Keeps the list of adventures and a pointer to the chosen one. InitAllModeAdventure has to fill
 * the list before ChangeMode can choose from it, and AcceptAdventure then reads the choice.
 */
#include "level/limits/adventure_manager.h"

#include "data/hub/data_manager.h"
#include "data/player/player_data.h"
#include "level/tables/level.h"
#include "platform/core/format.h"
#include "platform/core/log.h"

namespace roost {
namespace {

struct Kind {
  AdventureMode mode;
  const char* logLine;
};
constexpr Kind kKinds[] = {
    {AdventureMode::Sort_All_Bird, "This Sort All Bird Mode"},
    {AdventureMode::Sort_Any_Bird, "This Sort Any Bird Mode"},
    {AdventureMode::Secet_Bird, "This Secret Bird Mode"},
};

}  // namespace

// The stored level number counts from 1 and the table from 0, so a highest level of 1 reads entry
// 0. With None or no such level, an earlier LimitMode stays in place.
void AdventureBase::Accept(MODELIMIT mode) {
  if (mode == MODELIMIT::None) return;
  const Level* level = DataManager::GetLevel(PlayerData::HighestLevel.Get() - 1);
  if (!level) return;
  if (mode == MODELIMIT::Move_Limit) LimitMode = std::make_unique<MoveLimitMode>(*level);
  if (mode == MODELIMIT::Time_Limit) LimitMode = std::make_unique<TimeLimitMode>(*level);
}

void AdventureManager::InitAllModeAdventure() {
  // CurrentMode points into the vector, so it is dropped before the elements it could refer to are
  // destroyed.
  CurrentMode = nullptr;
  AllModeAdventure.clear();
  for (const Kind& kind : kKinds) {
    AllModeAdventure.push_back({.ModeType = kind.mode});
    Log::Info(kind.logLine);
  }
}

// The index follows kKinds and not the enum's values: 0 chooses Sort_All_Bird, although None is 0
// in AdventureMode. An index out of range is logged and leaves the former choice standing.
void AdventureManager::ChangeMode(int type) {
  if (type < 0 || type >= std::ssize(AllModeAdventure))
    return Log::Error(Format("There is no adventure {0}", type));
  CurrentMode = &AllModeAdventure[type];
}

void AdventureManager::AcceptAdventure(int& value, const Action& callBack) const {
  if (!CurrentMode) return;
  value = CurrentMode->ProcessValue;
  Call(callBack);
}

}  // namespace roost
