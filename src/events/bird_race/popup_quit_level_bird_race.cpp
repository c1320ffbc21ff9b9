#include "events/bird_race/popup_quit_level_bird_race.h"

#include "data/language/game_language.h"
#include "data/player/player_data.h"
#include "economy/balances/currency_controller.h"
#include "economy/offers/popup_non_stop_playing.h"
#include "events/bird_race/data_bird_race_manager.h"
#include "events/bird_race/popup_try_agian_bird_race.h"
#include "events/bird_race/process_bull_seye.h"
#include "framework/action_event.h"
#include "level/board/game_manager.h"
#include "level/lose/popup_continue.h"
#include "online/backend/play_fab_manager.h"
#include "platform/core/format.h"
#include "platform/layout/binder.h"
#include "platform/ui/label.h"

namespace roost {
namespace {

/// From this step the streak is worth a warning before it is thrown away.
constexpr int kWarnFromStep = 2;
constexpr int kShowLadder = 1;
constexpr int kWarn = 2;
constexpr int kLetGo = 3;

}  // namespace

ROOST_COMPONENT(PopupQuitLevelBirdRace);

void PopupQuitLevelBirdRace::Bind(Binder& bind) {
  bind.Field("scores", _scores);
  bind.Field("describe", _describe);
  bind.Field("button", _button);
  bind.Field("processObj", _processObj);
  bind.Field("scoresObj", _scoresObj);
  bind.Field("buttonObj", _buttonObj);
  bind.Field("processBullSeye", _processBullSeye);
  bind.Field("valueCoin", _valueCoin);
  bind.Handler("OnClick", &PopupQuitLevelBirdRace::OnClick);
  bind.Handler("OnClickPlayOn", &PopupQuitLevelBirdRace::OnClickPlayOn);
  bind.Handler("Close", &PopupQuitLevelBirdRace::Close);
}

void PopupQuitLevelBirdRace::Show(bool isCheckReplay) {
  _isCheckReplay = isCheckReplay;
  _describe->SetText(GameLanguage::Get("txt_event_br_warn2"));
  _button->SetText(GameLanguage::Get(isCheckReplay ? "txt_try_again" : "txt_quit"));
  _scores->SetText(Format("{0}", DataBirdRaceManager::GetNextStreak()));
  // Before a loss the level plays on for nothing, as this popup closes.
  const GameManager* game = GameManager::Find();
  _buttonObj->SetActive(game && game->IsLose());
  ActionEvent::OnMoveBalance(0);
  BasePopup::Show();
}

void PopupQuitLevelBirdRace::ShowSample() {
  Show(false);
  _buttonObj->SetActive(true);
}

void PopupQuitLevelBirdRace::OnClick() {
  ++_click;
  if (_click == kShowLadder) {
    _scoresObj->SetActive(false);
    _processObj->SetActive(true);
    _describe->SetText(GameLanguage::Get("txt_event_br_warning_2_cap"));
  }
  if (DataBirdRaceManager::UserDataBirdRace.ProcessSeyes < kWarnFromStep) return Leave();
  if (_click == kWarn) _processBullSeye->OnClickWaring();
  if (_click >= kLetGo) Leave();
}

void PopupQuitLevelBirdRace::Leave() {
  Hide([retries = _isCheckReplay] { PopupTryAgianBirdRace::Instance().Show(true, retries); });
}

// Playing on keeps the streak where it stands, and buys what the lost level needs to go on. The
// coins go as it does, so that a kill in between takes nothing for nothing.
void PopupQuitLevelBirdRace::OnClickPlayOn() {
  if (PlayerData::TotalCoin.Get() < _valueCoin) {
    PopupNonStopPlaying::Instance().Show();
    return;
  }
  Hide();
  PopupContinue* lost = PopupContinue::Find();
  if (!lost) return;
  lost->Revive([price = _valueCoin] {
    CurrencyController::SpendCoin(price);
    PlayFabManager::Instance().SaveAppearance();
  });
}

}  // namespace roost
