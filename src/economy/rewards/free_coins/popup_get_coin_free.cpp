/*
 * Brings the control for declining in late: it is created at scale zero, and the first activation
 * bounces it up to full size once `_delayTime` has passed.
 */
#include "economy/rewards/free_coins/popup_get_coin_free.h"

#include "platform/animation/tweens.h"
#include "platform/layout/binder.h"

namespace roost {

ROOST_COMPONENT(PopupGetCoinFree);

void PopupGetCoinFree::Bind(Binder& bind) {
  bind.Field("noThankObj", _noThankObj);
  bind.Field("duration", _duration);
  bind.Field("delayTime", _delayTime);
  bind.Handler("Close", [this] { Hide(); });
}

void PopupGetCoinFree::OnFirstActive() {
  Tweens::Scale(_noThankObj, 1, _duration).SetEase(Ease::OutBounce).SetDelay(_delayTime);
}

}  // namespace roost
