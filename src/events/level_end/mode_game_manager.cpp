#include "events/level_end/mode_game_manager.h"

#include "data/sound/sound_manager.h"
#include "economy/rewards/reward_gain.h"
#include "economy/seasons/candy_christmas.h"
#include "framework/action_event.h"
#include "framework/global_setting.h"
#include "home/screen/d_home.h"
#include "level/win/popup_win.h"
#include "platform/layout/binder.h"

namespace roost {

ROOST_COMPONENT(ModeGameManager);

void ModeGameManager::OnCreate() {
  // TODO(GoldenPassDataManager): OnGetRewardGoldenPass adds and queues the level's eggs.
  // TODO(DataBalloonRaceManager): OnGetPrecessBaloonRace adds a win or takes a balloon.
  ActionEvent::OnRewardChristMas.Subscribe(this, &ModeGameManager::GetRewardChristMas);
  ActionEvent::OnWinBirdRace.Subscribe(this, &ModeGameManager::WinBirdRace);
}

void ModeGameManager::WinBirdRace() {
  // TODO(PopupWinBirdRace): a level played for a running bird race opens the race's result instead.
  ShowPopupWin();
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
