/*
 * Shows one streak booster and toggles whether it is picked. The picks live in the set that
 * DataManager shares, not in this item, so the mark is read back from there. A click passes the
 * lock first, then the stock, and only then changes the pick.
 */
#include "level/streak/booster_super_streak_item.h"

#include "data/hub/data_manager.h"
#include "data/language/game_language.h"
#include "data/player/player_data.h"
#include "framework/toasts/noti.h"
#include "platform/core/log.h"
#include "platform/layout/binder.h"
#include "platform/ui/label.h"

namespace roost {

ROOST_COMPONENT(BoosterSuperStreakItem);

void BoosterSuperStreakItem::Bind(Binder& bind) {
  bind.Field("selectBooster", _selectBooster);
  bind.Field("numBooster", _numBooster);
  bind.Field("iconLock", _iconLock);
  bind.Field("dataBoost", _dataBoost);
  bind.Field("boosterStreak", _boosterStreak);
  bind.Handler("OnClickBooster", &BoosterSuperStreakItem::OnClickBooster);
}

int BoosterSuperStreakItem::Stock() const {
  return DataManager::userDataLoot.GetDataBoosterStreak(_boosterStreak);
}

bool BoosterSuperStreakItem::IsPicked() const {
  return DataManager::SuperStreaks.contains(_boosterStreak);
}

void BoosterSuperStreakItem::OnFirstActive() {
  // The unlock state is read here and kept for later clicks, so both the icons and OnClickBooster
  // rely on this having run.
  _isUnlock = PlayerData::HighestLevel.Get() >= kUnlockLevel;
  _dataBoost->SetText(std::to_string(Stock()));
  _iconLock->SetActive(!_isUnlock);
  // Lock and count exclude each other, so a locked item hides its stock.
  _numBooster->SetActive(_isUnlock);
  _selectBooster->SetActive(IsPicked());
}

void BoosterSuperStreakItem::OnClickBooster() {
  if (!_isUnlock) {
    Noti::Instance().ShowNoti(GameLanguage::Get("txt_super_streak_unlock", kUnlockLevel));
  } else if (Stock() <= 0) {
    Log::Info(Format("No {0} booster is left", _boosterStreak));
    Noti::Instance().ShowNoti(GameLanguage::Get("txt_no_passive_booster"));
  } else if (IsPicked()) {
    DataManager::RemoveSuperStreak(_boosterStreak);
  } else {
    DataManager::AddSuperStreack(_boosterStreak, DataManager::GetSuperStreak(_boosterStreak));
  }
  // Read again after every branch, so the mark matches the shared set even when the click was
  // refused.
  _selectBooster->SetActive(IsPicked());
}

}  // namespace roost
