#include "events/icons/event_unlocks.h"

#include "data/config/app_config.h"
#include "data/hub/data_manager.h"
#include "data/player/player_data.h"
#include "events/icons/popup_unlock_feature.h"
#include "online/backend/play_fab_manager.h"

namespace roost::EventUnlocks {

// The race is ranked on the backend's board and the pass is sold for the player's account, so both
// wait for a session as well as their level.
bool AnnounceNext() {
  const int level = PlayerData::HighestLevel.Get();
  const AppConfig& config = AppConfig::Instance();
  if (!DataManager::UserTutorialData.isUnlockBirdRace && level >= config.LevelUnlockBirdRace &&
      PlayFabManager::CanSend()) {
    DataManager::SetTutUnlockBird();
    PopupUnlockFeature::Instance().Show(REWARDEVENT::Bird_Race);
    return true;
  }
  if (!DataManager::UserTutorialData.isUnlockGoldenPass && level >= config.LevelUnlockGoldenPass &&
      PlayFabManager::CanSend()) {
    DataManager::SetTutUnlockGoldenPass();
    PopupUnlockFeature::Instance().Show(REWARDEVENT::Golden_Pass);
    return true;
  }
  if (!DataManager::UserTutorialData.isUnlockSkyWard && level >= config.LevelUnlockSkyward) {
    DataManager::SetTutUnlockSkyWard();
    PopupUnlockFeature::Instance().Show(REWARDEVENT::Baloon_Race);
    return true;
  }
  return false;
}

}  // namespace roost::EventUnlocks
