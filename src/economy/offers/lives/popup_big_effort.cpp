/*
 * Claiming starts 30 minutes of infinite lives, takes one from the daily allowance and hides the
 * popup, without going through the reward queue.
 */
#include "economy/offers/lives/popup_big_effort.h"

#include "data/hub/data_manager.h"
#include "data/player/player_data.h"
#include "economy/balances/live.h"
#include "platform/layout/binder.h"

namespace roost {

namespace {

constexpr int kMinutes = 30;

}  // namespace

ROOST_COMPONENT(PopupBigEffort);

void PopupBigEffort::Bind(Binder& bind) {
  bind.Handler("OnClickClaim", &PopupBigEffort::OnClickClaim);
}

void PopupBigEffort::OnClickClaim() {
  DataManager::Live().UseInFinityLive(kMinutes);
  PlayerData::LimitBigEffortTime(1);
  Hide();
}

}  // namespace roost
