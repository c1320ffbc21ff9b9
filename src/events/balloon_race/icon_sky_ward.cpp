#include "events/balloon_race/icon_sky_ward.h"

#include "data/config/app_config.h"
#include "data/hub/data_manager.h"
#include "data/language/game_language.h"
#include "events/balloon_race/data_balloon_race_manager.h"
#include "events/balloon_race/reward_baloon_race_controller.h"
#include "events/balloon_race/win_streak_so.h"
#include "events/icons/event_time.h"
#include "framework/action_event.h"
#include "home/screen/home_manager.h"
#include "platform/core/format.h"
#include "platform/layout/binder.h"
#include "platform/ui/label.h"

namespace roost {
namespace {

constexpr float kBadgeTime = 2;
/// What the badge says of a lost balloon.
constexpr int kBalloonsShown = 2;

}  // namespace

ROOST_COMPONENT(IconSkyWard);

void IconSkyWard::Bind(Binder& bind) {
  bind.Field("rewardTemplate", _rewardTemplate);
  bind.Field("noti", _noti);
  bind.Field("objTextTime", objTextTime);
  bind.Field("objLockIcon", objLockIcon);
  bind.Field("txtButtonLocked", txtButtonLocked);
}

bool IconSkyWard::IsOpen() const { return DataManager::UserTutorialData.isUnlockSkyWard; }

void IconSkyWard::OnClick() {
  if (HomeManager* home = HomeManager::Find()) home->OnClickPopupSkyward();
}

void IconSkyWard::OnCreate() {
  ActionEvent::OnDisplayNotiRewardSky.Subscribe(this, [this] { DisplayNoti(); });
}

// The race's window may start after the home screen has been made, when the announcement flies
// this icon in, so the countdown starts whenever it comes into view.
void IconSkyWard::OnActivate() {
  if (auto* clock = GetNode().FindInChildren<EventTime>()) {
    clock->DisplayTime(DataBalloonRaceManager::UserDataBalloonRace.EndTime);
  }
}

void IconSkyWard::OnFirstActive() { DisplayNoti(); }

bool IconSkyWard::HasUnclaimedChest() {
  return DataBalloonRaceManager::UserDataBalloonRace.WaitingChests() > 0;
}

void IconSkyWard::DisplayNoti() {
  const AppConfig& config = AppConfig::Instance();
  if (config.IsLockSkywardButton()) {
    txtButtonLocked->SetText(
        Format("{0}<br>{1}", GameLanguage::Get("txt_level_only"), config.LevelUnlockSkyward));
    objTextTime->SetActive(false);
    objLockIcon->SetActive(true);
  }
  _noti->SetActive(HasUnclaimedChest());
}

void IconSkyWard::Init(int value) {
  const UserDataBalloonRace& race = DataBalloonRaceManager::UserDataBalloonRace;
  auto& copy = _rewardTemplate.Instantiate<RewardBaloonRaceController>(*GetNode().Parent());
  copy.Init(OriginalPosTrans ? OriginalPosTrans->anchoredPosition : GetNode().anchoredPosition);
  if (value <= 0 && race.TotalDieWinstreak >= 0) {
    ValueRewardTxt->SetText(Format("-{0}", kBalloonsShown));
    copy.DisplayIconState(RewardBaloonRaceController::BalloonLost);
    copy.MoveIconBaloonBreak(RewardBaloonRaceController::BalloonLost);
    return;
  }
  if (value > 0) {
    SetValueText(value);
    copy.DisplayIconState(RewardBaloonRaceController::Won);
  } else {
    const int lost =
        race.CurrentValueWinStreak - WinStreakSO::Instance().ReachedValue(race.MilestoneWinStreak);
    ValueRewardTxt->SetText(Format("-{0}", lost));
    copy.DisplayIconState(RewardBaloonRaceController::FellBack);
  }
  const Vec2 target = TargetTrans ? TargetTrans->WorldPosition() : GetNode().WorldPosition();
  copy.Movement(target, [self = Ref<IconSkyWard>(*this)] {
    if (self) self->Land();
  });
}

void IconSkyWard::Land() {
  SetNewTransScale(GetNode());
  DisplayValueObj(true);
  After(kBadgeTime, [this] { Hide(); });
}

}  // namespace roost
