/*
 * Starts a delay at each activation and runs the layout's handlers when it is over.
 */
#include "framework/widgets/action_delay_timer.h"

#include "platform/animation/tweens.h"
#include "platform/layout/binder.h"

namespace roost {

ROOST_COMPONENT(ActionDelayTimer);

void ActionDelayTimer::Bind(Binder& bind) {
  bind.Field("evBase", _evBase);
  bind.Field("delayTime", _delayTime);
  // Once the node is hidden this way, activating it again starts a new delay.
  bind.Handler("Deactivate", [this] { SetActive(false); });
}

void ActionDelayTimer::OnActivate() {
  Tweens::Delay(this, _delayTime, [this] { _evBase(); });
}

}  // namespace roost
