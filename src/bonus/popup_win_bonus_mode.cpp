/*
 * Shows the sum as text, so 250 reads "X250", and loads the home scene when the player continues.
 */
#include "bonus/popup_win_bonus_mode.h"

#include "data/config/const.h"
#include "framework/screens/manager.h"
#include "platform/core/format.h"
#include "platform/layout/binder.h"
#include "platform/ui/label.h"

namespace roost {

ROOST_COMPONENT(PopupWinBonusMode);

void PopupWinBonusMode::Bind(Binder& bind) {
  bind.Field("coinRewardTxt", _coinRewardTxt);
  bind.Handler("OnlickContinue", &PopupWinBonusMode::OnlickContinue);
}

void PopupWinBonusMode::Show(int value) {
  _coin = value;
  _coinRewardTxt->SetText(Format("X{0}", value));
  BasePopup::Show();
}

void PopupWinBonusMode::OnlickContinue() {
  // A tap that arrives once the popup is gone does not load the scene again.
  if (IsGone()) return;
  Hide([] { Manager::Load(Const::SCENE_HOME); });
}

}  // namespace roost
