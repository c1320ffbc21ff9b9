/*
 * Picks the one way of paying for an extra branch that suits the player's stock, and carries it
 * out when its button is pressed. The Payment value ties the parts together: it is the place of
 * the button, the place of its label and the index the click handler expects. The work of resuming
 * the level is left to the PopupContinue above it.
 */
#include "level/lose/continue_popup_click.h"

#include "data/language/game_language.h"
#include "data/player/player_data.h"
#include "economy/balances/currency_controller.h"
#include "economy/offers/popup_non_stop_playing.h"
#include "level/board/game_manager.h"
#include "level/lose/popup_continue.h"
#include "platform/core/format.h"
#include "platform/layout/binder.h"
#include "platform/ui/label.h"
#include "services/ads/rewarded_video.h"

namespace roost {

ROOST_COMPONENT(ContinuePopupClick);

void ContinuePopupClick::Bind(Binder& bind) {
  bind.Field("btnChildInContinues", _btnChildInContinues);
  bind.Field("txtButtons", _txtButtons);
  bind.Field("coinsBranch", _coinsBranch);
  bind.Handler("ClickBtnInPopup", &ContinuePopupClick::ClickBtnInPopup);
}

void ContinuePopupClick::OnFirstActive() {
  // Coins or video is settled first, and a booster in stock then overrides either.
  Payment payment = PlayerData::TotalCoin.Get() >= Price() ? kCoins : kVideo;
  if (PlayerData::BranchNumber.Get() > 0) payment = kBooster;
  for (int i = 0; i < std::ssize(_btnChildInContinues); ++i)
    _btnChildInContinues[i]->SetActive(i == payment);

  const std::string playOn = GameLanguage::Get("txt_play_on");
  // Texts are set for all three buttons, including the two that are hidden. The list needs three
  // labels, since at() throws when one is absent.
  _txtButtons.at(kBooster)->SetText(playOn + "\n<sprite=15> X1");
  _txtButtons.at(kCoins)->SetText(Format("{0}\n<sprite=0> X{1}", playOn, Price()));
  _txtButtons.at(kVideo)->SetKey("txt_free_play_on");
}

// NumLose is the multiplier: at the default 360, a value of 2 makes the branch cost 720.
int ContinuePopupClick::Price() const { return _coinsBranch * GameManager::Instance().NumLose; }

PopupContinue& ContinuePopupClick::Popup() const {
  return *GetNode().FindInParents<PopupContinue>();
}

void ContinuePopupClick::ClickBtnInPopup(int index) {
  if (index == kBooster) OnUseBooster();
  if (index == kCoins) OnUseCoin();
  if (index == kVideo) OnWatchAd();
}

// The booster is refused for as long as the level counts as lost.
void ContinuePopupClick::OnUseBooster() {
  // Close clears the lost state before it runs its callback, which is why the branch is added
  // there and not right after the call.
  Popup().Close([] { GameManager::Instance().AddBranch(); });
}

void ContinuePopupClick::OnUseCoin() {
  // Checked again because the balance may have changed since the button was drawn.
  if (PlayerData::TotalCoin.Get() < Price()) {
    PopupNonStopPlaying::Instance().Show();
    return;
  }
  Popup().OnClickPackAddBranch();
  // Has to come before NumLose is raised, since Price reads it: at 1 the player pays 360, and only
  // the next offer costs 720.
  CurrencyController::SpendCoin(Price());
  ++GameManager::Instance().NumLose;
}

void ContinuePopupClick::OnWatchAd() {
  RewardedVideo::Play(*this, AdLocation::FreePlayOn, [this] { Popup().OnClickPackAddBranch(); });
}

}  // namespace roost
