/*
 * Shows the challenge button once the highest level reaches the bound threshold, and refreshes on
 * each frame whether it can be pressed.
 */
#include "home/screen/challenge_button.h"

#include "data/hub/data_manager.h"
#include "data/player/player_data.h"
#include "economy/balances/live.h"
#include "home/screen/ui_home_manager.h"
#include "platform/layout/binder.h"
#include "platform/ui/button.h"

namespace roost {

ROOST_COMPONENT(ChallengeButton);

void ChallengeButton::Bind(Binder& bind) {
  bind.Field("levelUnlock", _levelUnlock);
  bind.Field("button", _button);
}

void ChallengeButton::OnFirstActive() { SetActive(PlayerData::HighestLevel.Get() >= _levelUnlock); }

void ChallengeButton::OnFrame() {
  // Polled, since lives and tutorials can change while the button stays on screen.
  _button->interactable =
      DataManager::Live().CanPlay() && !UIHomeManager::Instance().IsTutorialUp();
}

}  // namespace roost
