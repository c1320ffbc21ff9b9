#include "events/golden_pass/icon_gp.h"

#include "data/config/app_config.h"
#include "data/hub/data_manager.h"
#include "data/language/game_language.h"
#include "economy/rewards/icons/jumping_reward.h"
#include "events/golden_pass/golden_pass_data_manager.h"
#include "events/icons/event_time.h"
#include "framework/action_event.h"
#include "home/screen/home_manager.h"
#include "platform/core/format.h"
#include "platform/layout/binder.h"
#include "platform/ui/label.h"

namespace roost {
namespace {

constexpr float kBadgeTime = 2;

}  // namespace

ROOST_COMPONENT(IconGP);

void IconGP::Bind(Binder& bind) {
  bind.Field("rewardTemplate", _rewardTemplate);
  bind.Field("noti", _noti);
  bind.Field("objTextTime", objTextTime);
  bind.Field("objLockIcon", objLockIcon);
  bind.Field("txtButtonLocked", txtButtonLocked);
}

bool IconGP::IsOpen() const { return DataManager::UserTutorialData.isUnlockGoldenPass; }

void IconGP::OnClick() {
  if (HomeManager* home = HomeManager::Find()) home->OnClickVipPass();
}

void IconGP::OnCreate() {
  ActionEvent::OnDisplayNotiRewardGoldenPass.Subscribe(this, &IconGP::DisplayNoti);
  ActionEvent::OnUpdateEndTimeIconGPAtHome.Subscribe(this, [this] {
    DisplayTime();
    DisplayNoti();
  });
}

void IconGP::OnFirstActive() {
  DisplayTime();
  DisplayNoti();
}

void IconGP::DisplayTime() {
  if (auto* clock = GetNode().FindInChildren<EventTime>()) {
    clock->DisplayTime(GoldenPassDataManager::UserDataGoldenPass.EndTime);
  }
}

// The last tier becomes claimable once its bar is full, as its cells do on the pass screen.
bool IconGP::HasRewardToClaim() {
  const UserDataGoldenPass& pass = GoldenPassDataManager::UserDataGoldenPass;
  const int reached = GoldenPassDataManager::ProcessCurrent();
  for (int level = 0; level < reached; ++level) {
    const auto [free, vip] = pass.GetDatas(level);
    if (!free || (pass.isActiveVip && !vip)) return true;
  }
  return false;
}

void IconGP::DisplayNoti() {
  const AppConfig& config = AppConfig::Instance();
  if (config.IsLockGoldenPassButton()) {
    txtButtonLocked->SetText(
        Format("{0}<br>{1}", GameLanguage::Get("txt_level_only"), config.LevelUnlockGoldenPass));
    objTextTime->SetActive(false);
    objLockIcon->SetActive(true);
  }
  _noti->SetActive(HasRewardToClaim());
}

void IconGP::Init(int value) {
  SetValueText(value);
  auto& copy = _rewardTemplate.Instantiate<RewardGPController>(*GetNode().Parent());
  copy.Init(OriginalPosTrans ? OriginalPosTrans->anchoredPosition : GetNode().anchoredPosition);
  const Vec2 target = TargetTrans ? TargetTrans->WorldPosition() : GetNode().WorldPosition();
  copy.Movement(target, [this] {
    SetNewTransScale(GetNode());
    DisplayValueObj(true);
    After(kBadgeTime, [this] { Hide(); });
  });
}

}  // namespace roost
