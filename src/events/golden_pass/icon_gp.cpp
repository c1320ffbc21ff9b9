/*
 * Drives the golden pass icon on the home screen: its lock, countdown, reward dot and the flight
 * of won eggs. The state is read from GoldenPassDataManager at each refresh and not kept here, so
 * the icon depends on the two subscribed events to learn of changes.
 */
#include "events/golden_pass/icon_gp.h"

#include "data/config/app_config.h"
#include "data/hub/data_manager.h"
#include "economy/rewards/icons/jumping_reward.h"
#include "events/golden_pass/golden_pass_data_manager.h"
#include "framework/action_event.h"
#include "home/screen/home_manager.h"
#include "platform/layout/binder.h"

namespace roost {

ROOST_COMPONENT(IconGP);

void IconGP::Bind(Binder& bind) {
  bind.Field("rewardTemplate", _rewardTemplate);
  bind.Field("noti", _noti);
  BindLock(bind, "objTextTime");
}

bool IconGP::IsOpen() const { return DataManager::UserTutorialData.isUnlockGoldenPass; }

void IconGP::OnClick() {
  if (HomeManager* home = HomeManager::Find()) home->OnClickVipPass();
}

void IconGP::OnCreate() {
  ActionEvent::OnDisplayNotiRewardGoldenPass.Subscribe(this, &IconGP::DisplayNoti);
  // ResetData raises this after it has put a new record in place, so the restarted countdown reads
  // the new EndTime and the dot reflects the new claims.
  ActionEvent::OnUpdateEndTimeIconGPAtHome.Subscribe(this, [this] {
    RestartCountdown();
    DisplayNoti();
  });
}

void IconGP::OnFirstActive() { DisplayNoti(); }

std::optional<DateTime> IconGP::CountdownEnd() const {
  return GoldenPassDataManager::UserDataGoldenPass.EndTime;
}

// The last tier becomes claimable once its bar is full, as its cells do on the pass screen.
bool IconGP::HasRewardToClaim() {
  const UserDataGoldenPass& pass = GoldenPassDataManager::UserDataGoldenPass;
  const int reached = GoldenPassDataManager::ProcessCurrent();
  // The bound is exclusive: with ProcessCurrent at 3, levels 0 to 2 are examined and level 3 is
  // still being filled.
  for (int level = 0; level < reached; ++level) {
    const auto [free, vip] = pass.GetDatas(level);
    // A VIP cell counts only once the track is bought, so the purchase can make long-passed levels
    // claimable again.
    if (!free || (pass.isActiveVip && !vip)) return true;
  }
  return false;
}

void IconGP::DisplayNoti() {
  const AppConfig& config = AppConfig::Instance();
  DisplayLock(config.IsLockGoldenPassButton(), config.LevelUnlockGoldenPass);
  _noti->SetActive(HasRewardToClaim());
}

void IconGP::Init(int value) {
  SetValueText(value);
  FlyIn(SpawnRewardCopy<RewardGPController>(_rewardTemplate));
}

}  // namespace roost
