/*
 * Sends the player off to earn candy by playing. Opened on its own, it first clears the event-pack
 * window away; the play button hides the popup, switches off four balance counters and then starts
 * the level.
 */
#include "economy/seasons/popup_earn_candy.h"

#include "data/language/game_language.h"
#include "data/player/player_data.h"
#include "economy/seasons/popup_pack_event.h"
#include "framework/action_event.h"
#include "framework/global_setting.h"
#include "framework/screens/manager.h"
#include "level/intros/popup_hidden_birds.h"
#include "platform/layout/binder.h"
#include "platform/ui/label.h"

namespace roost {

ROOST_COMPONENT(PopupEarnCandy);

void PopupEarnCandy::Bind(Binder& bind) {
  bind.Field("T_button", _button);
  bind.Handler("OnclickPlay", &PopupEarnCandy::OnclickPlay);
}

void PopupEarnCandy::Show(bool isPack) {
  _isPack = isPack;
  if (!isPack) {
    // `Find` rather than `Instance`, as there may be no window to close.
    if (PopupPackEvent* window = PopupPackEvent::Find()) window->Close();
    // The window's own `Close` lowers the balance bar only in its hide callback; this lowers it
    // before the popup shows, window or not.
    ActionEvent::OnSetLayerCanvasBallance(false);
  }
  SingletonPopup::Show();
}

void PopupEarnCandy::OnFirstActive() {
  _button->SetText(GameLanguage::Get("txt_play_level", PlayerData::HighestLevel.Get()));
}

void PopupEarnCandy::OnclickPlay() {
  // All of this waits for the hide callback, so the level does not start under an open popup.
  Hide([] {
    ActionEvent::OnDisplayBalanceCoin(false);
    ActionEvent::OnDisplayBalanceShard(false);
    ActionEvent::OnDisplayBalanceCrown(false);
    ActionEvent::OnDisplayBalanceToken(false);
    if (GlobalSetting::ModeGame == MODEGAME::HIDDEN_BIRD)
      return PopupHiddenBirds::Instance().Show();
    Manager::Load("Game");
  });
}

}  // namespace roost
