#include "events/bird_race/popup_win_bird_race.h"

#include "data/sound/sound_manager.h"
#include "events/bird_race/data_bird_race_manager.h"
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

// The climb and the score were saved at the win; this shows them and tells the backend.
void PopupWinBirdRace::Show() {
  BasePopup::Show();
  _process->SetText(Format("{0}", DataBirdRaceManager::WonPoints));
  BullSeyesControlerDataSever::SendDataBullSeye(DataBirdRaceManager::UserDataBirdRace.DartsLevels);
  // Asked after the score, which the backend takes first, so the place counts this win.
  DataBirdRaceManager::FindMyPlace();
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
