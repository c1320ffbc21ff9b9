/*
 * Offers the next level and sends the player on once the popup is hidden. The play button leads to
 * the game if a life is left and to the refill offer if not. OnHide is the shared way out: it
 * removes the banner and then runs the chosen next step.
 */
#include "home/decoration/tasks/popup_enought_star.h"

#include "data/hub/data_manager.h"
#include "data/language/game_language.h"
#include "data/player/player_data.h"
#include "economy/balances/live.h"
#include "economy/offers/lives/popup_live_refill.h"
#include "framework/action_event.h"
#include "framework/global_setting.h"
#include "framework/screens/manager.h"
#include "level/intros/popup_hidden_birds.h"
#include "platform/layout/binder.h"
#include "platform/ui/label.h"
#include "services/ads/iaa_manager.h"

namespace roost {
namespace {

constexpr float kHandDelay = 1.2F;
constexpr float kCloseButtonDelay = 1.5;

}  // namespace

ROOST_COMPONENT(PopupEnoughtStar);

void PopupEnoughtStar::Bind(Binder& bind) {
  bind.Field("levelTxt", _levelTxt);
  bind.Field("playWording", _playWording);
  bind.Field("notEnoughWording", _notEnoughWording);
  bind.Field("hand", _hand);
  bind.Field("closeButton", _closeButton);
  bind.Handler("OnlickPlayGame", &PopupEnoughtStar::OnlickPlayGame);
  bind.Handler("Close", &PopupEnoughtStar::Close);
}

void PopupEnoughtStar::Show(bool isPlay) {
  BasePopup::Show([] { IAAManager::ShowBanner(true); }, false);
  ActionEvent::OnActiveBalanceG(true);
  // The two wordings are opposites, so exactly one of them shows.
  _playWording->SetActive(isPlay);
  _notEnoughWording->SetActive(!isPlay);
}

void PopupEnoughtStar::OnFirstActive() {
  _levelTxt->SetText(GameLanguage::Get("txt_play_level", PlayerData::HighestLevel.Get()));
  SetTut5();
}

// A player who has learnt this step can close at once. Others see the hand after 1.2 s and the
// close button after 1.5 s, so the hand comes first.
void PopupEnoughtStar::SetTut5() {
  const bool learnt = DataManager::UserTutorialData.isBuilding5;
  _closeButton->SetActive(learnt);
  if (learnt) return;
  After(kHandDelay, [this] { _hand->SetActive(true); });
  After(kCloseButtonDelay, [this] { _closeButton->SetActive(true); });
}

void PopupEnoughtStar::OnlickPlayGame() {
  if (DataManager::Live().CanPlay()) {
    OnHide(CheckModeGame);
  } else {
    OnHide([] { PopupLiveRefill::Instance().Open(); });
  }
  // Pressing the button completes the lesson even when no life is left and only the refill opens.
  if (!DataManager::UserTutorialData.isBuilding5) DataManager::SetTutBuilding5();
}

void PopupEnoughtStar::OnHide(Action callback) {
  // The next step waits for the hide to finish, so that a popup it opens does not meet this one.
  Hide([callback] {
    IAAManager::HideBanner(true, true);
    Call(callback);
  });
}

void PopupEnoughtStar::CheckModeGame() {
  // In this mode the bird popup comes first, and the game scene is not loaded from here.
  if (GlobalSetting::ModeGame == MODEGAME::HIDDEN_BIRD) return PopupHiddenBirds::Instance().Show();
  Manager::Load(Const::SCENE_GAME);
}

}  // namespace roost
