/*
 * Takes the player through giving up a lost level tap by tap, then opens the try-again popup.
 * OnFirstActive shows the points the next win would score, and OnClickGiveUp counts taps in _click
 * to choose between ladder, warning and GiveUp.
 */
#include "events/bird_race/popup_lose_bird_race.h"

#include "events/bird_race/data_bird_race_manager.h"
#include "events/bird_race/popup_try_agian_bird_race.h"
#include "events/bird_race/process_bull_seye.h"
#include "framework/action_event.h"
#include "level/lose/popup_continue.h"
#include "platform/core/format.h"
#include "platform/layout/binder.h"
#include "platform/ui/label.h"

namespace roost {
namespace {

/// From this step the streak is worth a warning before it is thrown away.
constexpr int kWarnFromStep = 2;
// The count starts at 1, so the first tap makes it 2 and shows the ladder, the second makes it 3
// and warns, and the third makes it 4 and gives up.
constexpr int kShowLadder = 2;
constexpr int kWarn = 3;
constexpr int kLetGo = 4;

}  // namespace

ROOST_COMPONENT(PopupLoseBirdRace);

void PopupLoseBirdRace::Bind(Binder& bind) {
  bind.Field("scoresObj", _scoresObj);
  bind.Field("processObj", _processObj);
  bind.Field("popupLose", _popupLose);
  bind.Field("process", _process);
  bind.Field("processBullSeye", _processBullSeye);
  bind.Handler("OnClickGiveUp", &PopupLoseBirdRace::OnClickGiveUp);
  bind.Handler("Close", &PopupLoseBirdRace::Close);
}

void PopupLoseBirdRace::OnFirstActive() {
  if (!DataBirdRaceManager::IsRacing()) return;
  _process->SetText(Format("{0}", DataBirdRaceManager::GetNextStreak()));
  _scoresObj->SetActive(true);
  _popupLose->SetActive(false);
}

void PopupLoseBirdRace::OnClickGiveUp() {
  ++_click;
  if (_click == kShowLadder) {
    _scoresObj->SetActive(false);
    _processObj->SetActive(true);
  }
  // Below step 2 there is no streak worth a warning, so the first tap already gives up.
  if (DataBirdRaceManager::UserDataBirdRace.ProcessSeyes < kWarnFromStep) return GiveUp();
  if (_click == kWarn) _processBullSeye->OnClickWaring();
  if (_click >= kLetGo) GiveUp();
}

void PopupLoseBirdRace::GiveUp() {
  Hide();
  if (PopupContinue* lost = PopupContinue::Find()) {
    lost->Hide([] {
      ActionEvent::OnSetLayerCanvasBallance(false);
      ActionEvent::OnDisplayBalanceCoin(false);
    });
  }
  // The continue popup is already on its way out, so closeOnly is false: closing the next popup
  // must itself leave the level.
  PopupTryAgianBirdRace::Instance().Show(false, true);
}

}  // namespace roost
