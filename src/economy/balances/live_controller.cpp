/*
 * Shows the number of lives, or a countdown when none are left, and chooses between the two again
 * on each `OnUpdateLive`.
 */
#include "economy/balances/live_controller.h"

#include "data/hub/data_manager.h"
#include "economy/balances/live.h"
#include "framework/action_event.h"
#include "platform/layout/binder.h"

namespace roost {

ROOST_COMPONENT(LiveController);

void LiveController::Bind(Binder& bind) { bind.Field("curLive", _curLive); }

void LiveController::OnFirstActive() {
  ActionEvent::OnUpdateLive.Subscribe(this, &LiveController::ShowLives);
  ShowLives();
}

void LiveController::ShowLives() {
  // Stopped first, or an earlier countdown would overwrite the count a second later.
  _countdown.Stop();
  if (const int lives = DataManager::Live().CurrentLive(); lives > 0) {
    _curLive->SetText(std::to_string(lives));
  } else {
    _countdown = Run(CountDown());
  }
}

Steps LiveController::CountDown() {
  // Has no end of its own: `ShowLives` stops it through the handle.
  while (true) {
    _curLive->SetText(DataManager::Live().RealTimeLive());
    co_await Seconds(1);
  }
}

}  // namespace roost
