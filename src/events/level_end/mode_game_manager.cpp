/*
 * Listens for the outcome of a level and passes it on to the live events. Each handler first
 * checks that its event applies, then raises the event's progress or queues a reward in RewardGain
 * for later display. The bird race handler also decides which win popup opens. The handlers share
 * no state of their own; what they know comes from the data managers and GlobalSetting.
 */
#include "events/level_end/mode_game_manager.h"

#include "data/hub/data_manager.h"
#include "data/sound/sound_manager.h"
#include "economy/rewards/reward_gain.h"
#include "economy/seasons/candy_christmas.h"
#include "events/balloon_race/data_balloon_race_manager.h"
#include "events/bird_race/data_bird_race_manager.h"
#include "events/bird_race/popup_win_bird_race.h"
#include "events/golden_pass/golden_pass_data_manager.h"
#include "framework/action_event.h"
#include "framework/global_setting.h"
#include "home/screen/d_home.h"
#include "level/board/game_manager.h"
#include "level/win/popup_win.h"
#include "platform/layout/binder.h"

namespace roost {

ROOST_COMPONENT(ModeGameManager);

void ModeGameManager::OnCreate() {
  ActionEvent::OnGetRewardGoldenPass.Subscribe(this, &ModeGameManager::GetRewardGolenPass);
  ActionEvent::OnGetPrecessBaloonRace.Subscribe(this, &ModeGameManager::GetProcessBaloonRace);
  ActionEvent::OnRewardChristMas.Subscribe(this, &ModeGameManager::GetRewardChristMas);
  ActionEvent::OnWinBirdRace.Subscribe(this, &ModeGameManager::WinBirdRace);
}

void ModeGameManager::WinBirdRace() {
  // Without points from the race, the ordinary win popup opens instead.
  if (DataBirdRaceManager::WonPoints <= 0) return ShowPopupWin();
  PopupWinBirdRace::Instance().Show();
  // Cleared after Show, which may still need the points, and so that the next win does not open
  // the race popup again.
  DataBirdRaceManager::WonPoints = 0;
}

// An ended pass takes no eggs; one that was never started gives way to the next here too.
void ModeGameManager::GetRewardGolenPass() {
  if (!DataManager::UserTutorialData.isUnlockGoldenPass) return;
  if (GoldenPassDataManager::CheckOverTime() || GoldenPassDataManager::IsMaxProcessPass()) return;
  if (!GoldenPassDataManager::UserDataGoldenPass.isStarted) return;
  const int eggs = GoldenPassDataManager::GetValueReward(GlobalSetting::TagLevelType);
  if (eggs <= 0) return;
  // The progress and the queued reward carry the same number, so the pass and the icon's badge
  // agree.
  ActionEvent::OnUpdateEggNumber(eggs);
  RewardGain::AddEventRewardCollect({REWARDEVENT::Golden_Pass, eggs});
}

// A win adds one step, whatever the value; a loss counts only once the level is really lost,
// and costs nothing while the bird stands on a milestone.
void ModeGameManager::GetProcessBaloonRace(int value, bool isRetry) {
  if (!DataManager::UserTutorialData.isUnlockSkyWard || DataBalloonRaceManager::IsOverTime())
    return;
  if (value <= 0) {
    const GameManager* game = GameManager::Find();
    if (!game || !game->IsLose()) return;
    // Raised before the milestone check, so a loss on a milestone still reaches the subscribers of
    // this event.
    ActionEvent::OnUpdateTotalDieWinStreak();
    if (DataBalloonRaceManager::IsAchieveNewMilestone()) return;
  } else {
    // At the top value a win adds no step and queues no reward.
    if (DataBalloonRaceManager::UserDataBalloonRace.CurrentValueWinStreak >=
        UserDataBalloonRace::kTopValue) {
      return;
    }
    ActionEvent::OnUpdateTempValueWinStreak(1);
  }
  // A retry still makes the progress above and only skips the queued reward. A win with value 3
  // adds one step but queues 3.
  if (!isRetry) RewardGain::AddEventRewardCollect(EventReward{REWARDEVENT::Baloon_Race, value});
}

void ModeGameManager::GetRewardChristMas() {
  if (!DHome::IsTimeChristMas()) return;
  const int candy = CandyChristmas::ForWin(GlobalSetting::TagLevelType);
  RewardGain::AddRewardCollect(LevelReward{REWARDGAINTYPE::Candy, candy});
}

void ModeGameManager::ShowPopupWin() {
  SoundManager::Instance().PlaySfxNoRewind("victory1");
  PopupWin::Instance().Show();
}

}  // namespace roost
