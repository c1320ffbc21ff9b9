/*
 * Decides whether the chest button's marker shows, on first activation and when
 * OnUpdateNotiCoinReward is raised. Nothing here watches the clock, so the end of the hour alone
 * does not bring up the icon.
 */
#include "economy/rewards/free_coins/noti_coin_reward.h"

#include "data/config/app_config.h"
#include "data/config/game_config.h"
#include "economy/rewards/free_coins/free_chest.h"
#include "framework/action_event.h"
#include "platform/layout/binder.h"

namespace roost {

ROOST_COMPONENT(NotiCoinReward);

void NotiCoinReward::Bind(Binder& bind) { bind.Field("objNotiIcon", _objNotiIcon); }

void NotiCoinReward::OnCreate() {
  ActionEvent::OnUpdateNotiCoinReward.Subscribe(this, &NotiCoinReward::UpdateNotiIconDisplay);
}

void NotiCoinReward::UpdateNotiIconDisplay() {
  // Both must hold: the feature is unlocked and the chest's lock has run out.
  GameConfig::HasNotiCoinReward = AppConfig::UnlockCoinReward() && FreeChest::CanOpenChest();
  _objNotiIcon->SetActive(GameConfig::HasNotiCoinReward);
}

}  // namespace roost
