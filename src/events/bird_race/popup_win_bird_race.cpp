#include "events/bird_race/popup_win_bird_race.h"

#include "data/sound/sound_manager.h"
#include "economy/rewards/reward_gain.h"
#include "events/bird_race/data_bird_race_manager.h"
#include "framework/action_event.h"
#include "level/win/popup_win.h"
#include "online/boards/bull_seyes_controler_data_sever.h"
#include "platform/core/format.h"
#include "platform/layout/binder.h"
#include "platform/ui/label.h"

namespace roost {

ROOST_COMPONENT(PopupWinBirdRace);

void PopupWinBirdRace::Bind(Binder& bind) {
  bind.Field("process", _process);
  bind.Handler("Close", &PopupWinBirdRace::Close);
}

// The climb, the score and the home icon's share are saved in this one frame.
void PopupWinBirdRace::Show() {
  BasePopup::Show();
  ActionEvent::OnUpdateProcessSeye(1);
  const int points = DataBirdRaceManager::GetCurrentStreak();
  _process->SetText(Format("{0}", points));
  UserDataBirdRace& race = DataBirdRaceManager::UserDataBirdRace;
  race.UpdateDartsLevels(points);
  DataBirdRaceManager::Save();
  BullSeyesControlerDataSever::SendDataBullSeye(race.DartsLevels);
  // Asked after the score, which the backend takes first, so the place counts this win.
  DataBirdRaceManager::FindMyPlace();
  RewardGain::AddEventRewardCollect({REWARDEVENT::Bird_Race, points});
  SoundManager::Instance().HandlePopupOpen();
}

void PopupWinBirdRace::ShowSample() {
  BasePopup::Show();
  _process->SetText(Format("{0}", DataBirdRaceManager::GetCurrentStreak()));
}

void PopupWinBirdRace::Close() {
  Hide([] { PopupWin::Instance().Show(); });
}

}  // namespace roost
