/*
 * Passes the panel's collect tap on to PopupBalloonRace, and does nothing when no track is found.
 */
#include "events/balloon_race/reward_complete_panel.h"

#include "events/balloon_race/popup_balloon_race.h"
#include "platform/layout/binder.h"

namespace roost {

ROOST_COMPONENT(RewardCompletePanel);

void RewardCompletePanel::Bind(Binder& bind) {
  bind.Handler("RewardComplete", [] {
    if (PopupBalloonRace* track = PopupBalloonRace::Find()) track->RewardComplete();
  });
}

}  // namespace roost
