/*
 * Puts the lives, the timer and the infinity sign on screen, and has `Live` write them again on
 * each activation, so the bar need not wait for the next catch-up.
 */
#include "economy/balances/live_bar.h"

#include "data/hub/data_manager.h"
#include "economy/balances/live.h"
#include "platform/layout/binder.h"

namespace roost {

ROOST_COMPONENT(LiveBar);

void LiveBar::Bind(Binder& bind) {
  bind.Field("timeLive", _timeLive);
  bind.Field("curLive", _curLive);
  bind.Field("infinity", _infinity);
}

void LiveBar::OnActivate() {
  DataManager::Live().UpdateLive();
  DataManager::Live().UpdateLiveTimer();
}

void LiveBar::ShowCount(int lives, bool free) {
  _infinity->SetActive(free);
  _curLive->SetActive(!free);
  _curLive->SetText(std::to_string(lives));
}

}  // namespace roost
