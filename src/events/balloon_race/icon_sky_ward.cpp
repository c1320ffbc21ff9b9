/*
 * Shows the race on the home screen and plays what a level did to it. The dot is refreshed when
 * the icon first becomes active and on OnDisplayNotiRewardSky, which the race's manager raises
 * after a milestone. Init spawns one copy of the reward object and picks its look from the wins
 * passed in and from the record's balloon counter.
 */
#include "events/balloon_race/icon_sky_ward.h"

#include "data/config/app_config.h"
#include "data/hub/data_manager.h"
#include "events/balloon_race/data_balloon_race_manager.h"
#include "events/balloon_race/reward_baloon_race_controller.h"
#include "events/balloon_race/win_streak_so.h"
#include "framework/action_event.h"
#include "home/screen/home_manager.h"
#include "platform/core/format.h"
#include "platform/layout/binder.h"
#include "platform/ui/label.h"

namespace roost {
namespace {

/// What the badge says of a lost balloon.
constexpr int kBalloonsShown = 2;

}  // namespace

ROOST_COMPONENT(IconSkyWard);

void IconSkyWard::Bind(Binder& bind) {
  bind.Field("rewardTemplate", _rewardTemplate);
  bind.Field("noti", _noti);
  BindLock(bind, "objTextTime");
}

bool IconSkyWard::IsOpen() const { return DataManager::UserTutorialData.isUnlockSkyWard; }

void IconSkyWard::OnClick() {
  if (HomeManager* home = HomeManager::Find()) home->OnClickPopupSkyward();
}

void IconSkyWard::OnCreate() {
  ActionEvent::OnDisplayNotiRewardSky.Subscribe(this, [this] { DisplayNoti(); });
}

// The race's window may start after the home screen has been made, when the announcement flies
// this icon in; the countdown starts again as it comes into view.
std::optional<DateTime> IconSkyWard::CountdownEnd() const {
  return DataBalloonRaceManager::UserDataBalloonRace.EndTime;
}

void IconSkyWard::OnFirstActive() { DisplayNoti(); }

bool IconSkyWard::HasUnclaimedChest() {
  return DataBalloonRaceManager::UserDataBalloonRace.WaitingChests() > 0;
}

void IconSkyWard::DisplayNoti() {
  const AppConfig& config = AppConfig::Instance();
  DisplayLock(config.IsLockSkywardButton(), config.LevelUnlockSkyward);
  _noti->SetActive(HasUnclaimedChest());
}

void IconSkyWard::Init(int value) {
  const UserDataBalloonRace& race = DataBalloonRaceManager::UserDataBalloonRace;
  auto& copy = SpawnRewardCopy<RewardBaloonRaceController>(_rewardTemplate);
  // Without wins, a counter of 0 or more is a lost balloon. A counter of -1 means that the last
  // one has gone, which ends in the else branch below.
  if (value <= 0 && race.TotalDieWinstreak >= 0) {
    ValueRewardTxt->SetText(Format("-{0}", kBalloonsShown));
    copy.DisplayIconState(RewardBaloonRaceController::BalloonLost);
    copy.MoveIconBaloonBreak(RewardBaloonRaceController::BalloonLost);
    // This copy is moved by MoveIconBaloonBreak, so it must not reach FlyIn as well.
    return;
  }
  if (value > 0) {
    SetValueText(value);
    copy.DisplayIconState(RewardBaloonRaceController::Won);
  } else {
    // The steps above the last milestone: a streak of 7 over a milestone at 5 shows -2. The record
    // must still hold the streak from before the fall; once it is set back to the milestone, this
    // would read -0.
    const int lost =
        race.CurrentValueWinStreak - WinStreakSO::Instance().ReachedValue(race.MilestoneWinStreak);
    ValueRewardTxt->SetText(Format("-{0}", lost));
    copy.DisplayIconState(RewardBaloonRaceController::FellBack);
  }
  FlyIn(copy);
}

}  // namespace roost
