/*
 * Loads the quest levels and keeps one drawn index in the player's data, so the same index comes
 * back until a renewal is asked for.
 */
#include "level/tables/quest_level_data.h"

#include "data/player/player_data.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/core/random.h"

namespace roost {
namespace {

// Must stay above 0, which GetRandomLevelIndex takes to mean that nothing is drawn yet.
constexpr int kFirstQuestIndex = 100;
constexpr int kLastQuestIndex = 5000;

}  // namespace

void QuestLevelData::ReadLocalData() {
  levelDataSO.levels = ReadLevelTable(textAsset);
  Log::Info("Read Quest Level Data Successfully!!!");
}

int QuestLevelData::GetRandomLevelIndex(bool renew) {
  const auto& index = PlayerData::CurrentQuestLevelIndex;
  if (renew || index.Get() == 0) index.Set(Random::Range(kFirstQuestIndex, kLastQuestIndex + 1));
  Log::Error(Format("Quest Level Index = {0}", index.Get()));
  return index.Get();
}

}  // namespace roost
