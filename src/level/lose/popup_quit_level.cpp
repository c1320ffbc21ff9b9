/*
 * Chooses between a plain question and one for the balloon race, then carries out the player's
 * decision to quit. CostOfGivingUp makes the choice, both for the dialog and for callers who ask
 * IsBalloonAtRisk beforehand. The race dialog further splits into losing a balloon and falling
 * back along the streak. GiveUp is static, so the level can also be given up without showing this
 * popup.
 */
#include "level/lose/popup_quit_level.h"

#include "data/config/const.h"
#include "data/hub/data_manager.h"
#include "data/language/game_language.h"
#include "economy/balances/live.h"
#include "events/balloon_race/data_balloon_race_manager.h"
#include "events/balloon_race/popup_fail_winstreak.h"
#include "events/balloon_race/win_streak_so.h"
#include "framework/action_event.h"
#include "framework/global_setting.h"
#include "framework/screens/manager.h"
#include "level/board/game_manager.h"
#include "platform/core/format.h"
#include "platform/layout/binder.h"
#include "platform/ui/label.h"

namespace roost {

ROOST_COMPONENT(PopupQuitLevel);

using LossCost = UserDataBalloonRace::LossCost;

namespace {

// Without a game, or in one that is not marked as lost, giving up costs the balloon bird nothing,
// whatever the state of the race. The lose flag must therefore still be set when this is asked.
LossCost CostOfGivingUp() {
  const GameManager* game = GameManager::Find();
  if (!game || !game->IsLose()) return LossCost::None;
  return DataBalloonRaceManager::CostOfALoss();
}

}  // namespace

void PopupQuitLevel::Bind(Binder& bind) {
  bind.Field("plainDialog", _plainDialog);
  bind.Field("raceDialog", _raceDialog);
  bind.Field("balloonCostTxt", _balloonCostTxt);
  bind.Field("balloonLost", _balloonLost);
  bind.Field("balloonFall", _balloonFall);
  bind.Field("fallStepsTxt", _fallStepsTxt);
  bind.Field("lifeCost", _lifeCost);
  bind.Handler("OnClickQuit", &PopupQuitLevel::OnClickQuit);
  bind.Handler("Close", &PopupQuitLevel::Close);
}

bool PopupQuitLevel::IsBalloonAtRisk() { return CostOfGivingUp() != LossCost::None; }

// The gallery's copy shows the balloon race's question, which the plain one lacks.
void PopupQuitLevel::ShowSample() {
  _isSample = true;
  Show();
}

void PopupQuitLevel::OnFirstActive() {
  // The sample pretends that a balloon is at stake, so it needs neither a lost game nor a running
  // race to show the race dialog.
  const LossCost cost = _isSample ? LossCost::Balloon : CostOfGivingUp();
  _plainDialog->SetActive(cost == LossCost::None);
  _raceDialog->SetActive(cost != LossCost::None);
  // The fields below belong to the race dialog, which is hidden in this case.
  if (cost == LossCost::None) return;
  const PopupFailWinstreak::Stretch stretch = PopupFailWinstreak::StretchOf(
      DataBalloonRaceManager::UserDataBalloonRace, WinStreakSO::Instance());
  const bool falls = cost == LossCost::Fall;
  _balloonCostTxt->SetText(falls ? GameLanguage::Get("txt_winstreak_quit_fall", stretch.left)
                                 : GameLanguage::Get("txt_winstreak_quit_balloon"));
  _balloonLost->SetActive(!falls);
  _balloonFall->SetActive(falls);
  // The difference is the number of steps lost: a bird at 7 that would be left at 5 shows "-2".
  _fallStepsTxt->SetText(Format("-{0}", stretch.bird - stretch.left));
  // With infinite lives there is no life to lose, so that part of the price is hidden.
  _lifeCost->SetActive(!DataManager::Live().IsInfinityLive());
}

void PopupQuitLevel::GiveUp() {
  // The race is told before the home scene is requested.
  ActionEvent::OnGetPrecessBaloonRace(-1, false);
  Manager::Load(Const::SCENE_HOME);
}

void PopupQuitLevel::OnClickQuit() {
  Hide([] {
    GiveUp();
    ActionEvent::OnChangeStateGamePlay(StateGame::LOSE);
    GlobalSetting::ClearPopupBase();
  });
}

}  // namespace roost
