#include "economy/balances/small_balance.h"

#include "framework/global_setting.h"

namespace roost {

bool CanOpenFromBalance() {
  // TODO(UIHomeManager): if (UIHomeManager::IsTutorialShown || UIHomeManager::IsGachaSkinBirdShown)
  // return false;
  return GlobalSetting::Scene != SCENE::GAME_PLAY;
}

}  // namespace roost
