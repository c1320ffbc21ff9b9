/*
 * Scales the listed nodes up from nothing, in list order.
 */
#include "level/tutorial/handle_tut.h"

#include "platform/animation/tweens.h"
#include "platform/layout/binder.h"

namespace roost {
namespace {

constexpr float kPopTime = 0.5;

}  // namespace

ROOST_COMPONENT(HandleTut);

void HandleTut::Bind(Binder& bind) {
  bind.Field("iList", _iList);
  bind.Field("delayTime", _delayTime);
}

Steps HandleTut::PopIn() {
  // All are collapsed before the first one pops, or the later ones would stand at full size while
  // they wait.
  for (const Ref<Node>& item : _iList) item->SetScale(0);
  for (const Ref<Node>& item : _iList) {
    Tweens::Scale(item, 1, kPopTime).SetEase(Ease::OutBack);
    co_await Seconds(_delayTime);
  }
}

}  // namespace roost
