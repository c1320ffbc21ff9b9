/*
 * Decides from the current scene and, where a home screen exists, from its two flags.
 */
#include "economy/balances/small_balance.h"

#include "framework/global_setting.h"
#include "home/screen/ui_home_manager.h"

namespace roost {

bool CanOpenFromBalance() {
  const UIHomeManager* home = UIHomeManager::Find();
  if (home && (home->IsTutorialShown || home->IsGachaSkinBirdShown)) return false;
  return GlobalSetting::Scene != SCENE::GAME_PLAY;
}

}  // namespace roost
