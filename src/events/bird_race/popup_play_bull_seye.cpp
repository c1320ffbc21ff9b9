/*
 * Opens the entry to the race, resets the race's data on the way, and starts a level if the player
 * has a life to play with. ShowSample shows the same popup without any reset.
 */
#include "events/bird_race/popup_play_bull_seye.h"

#include "data/config/const.h"
#include "data/hub/data_manager.h"
#include "economy/balances/live.h"
#include "economy/offers/lives/popup_live_refill.h"
#include "events/bird_race/data_bird_race_manager.h"
#include "events/bird_race/popup_tut_bull_seye.h"
#include "events/icons/event_time.h"
#include "framework/action_event.h"
#include "framework/screens/manager.h"
#include "home/screen/ui_home_manager.h"
#include "platform/layout/binder.h"

namespace roost {

ROOST_COMPONENT(PopupPlayBullSeye);

void PopupPlayBullSeye::Bind(Binder& bind) {
  bind.Field("time", _time);
  bind.Handler("OnClickPlay", &PopupPlayBullSeye::OnClickPlay);
  bind.Handler("Close", &PopupPlayBullSeye::Close);
  bind.Handler("OpenTutorial", [] { PopupTutBullSeye::Instance().Show(); });
}

void PopupPlayBullSeye::Show() {
  // Raised before _endTime is read, so the clock shows the end time that the reset leaves behind.
  ActionEvent::OnResetDataBirdRace();
  _time->DisplayTime(DataBirdRaceManager::UserDataBirdRace._endTime);
  BasePopup::Show([] {
    ActionEvent::OnResetProcessBirdRace();
    DataBirdRaceManager::UserDataBirdRace.DartsLevels = 0;
    // Saving comes last, so that the cleared score is what gets written.
    DataBirdRaceManager::Save();
  });
}

void PopupPlayBullSeye::ShowSample() {
  _time->DisplayTime(DataBirdRaceManager::UserDataBirdRace._endTime);
  BasePopup::Show();
}

void PopupPlayBullSeye::OnClickPlay() {
  ActionEvent::OnSetCheckClickPlay(true);
  Hide([] {
    // While the home screen shows its tutorial, Play only closes the popup and loads no level.
    if (const UIHomeManager* home = UIHomeManager::Find(); home && home->IsShowingTut) return;
    if (DataManager::Live().CanPlay()) {
      Manager::Load(Const::SCENE_GAME);
    } else {
      PopupLiveRefill::Instance().Open();
    }
  });
}

}  // namespace roost
