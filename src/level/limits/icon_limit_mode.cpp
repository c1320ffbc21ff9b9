/*
 * Flies a bought amount to the limit display, growing the icon on the way, and reports its
 * landing. UiLimitMode raises the input blocker before the flight, and the landing lowers it
 * before running the callback that books the amount.
 */
#include "level/limits/icon_limit_mode.h"

#include "framework/toasts/noti.h"
#include "platform/animation/tweens.h"
#include "platform/layout/binder.h"

namespace roost {

ROOST_COMPONENT(IconLimitMode);

void IconLimitMode::Movement(Vec2 target, Action callBack) {
  Tweens::Scale(_iconObj, 1, Duration).SetDelay(DelayTime).SetEase(Ease::Linear);
  MoveTo(target, Duration).OnComplete([this, callBack = std::move(callBack)] {
    Arrive();
    HideAfter();
    Noti::Instance().DisplayBlock(false);
    Call(callBack);
  });
}

}  // namespace roost
