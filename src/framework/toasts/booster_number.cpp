/*
 * Writes an amount and an icon into a pooled node, which rises on activation and later goes back
 * to the pool.
 */
#include "framework/toasts/booster_number.h"

#include "platform/animation/tweens.h"
#include "platform/core/format.h"
#include "platform/layout/binder.h"
#include "platform/scene/pool.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace roost {
namespace {

constexpr float kRiseTo = 300;
constexpr float kLingerSeconds = 0.5;

}  // namespace

ROOST_COMPONENT(BoosterNumber);

void BoosterNumber::Bind(Binder& bind) {
  bind.Field("valueText", _valueText);
  bind.Field("iconImg", _iconImg);
  bind.Field("duration", _duration);
  bind.Field("originalPos", _originalPos);
}

void BoosterNumber::SetValue(int value, Picture picture) {
  _valueText->SetText(Format("x{0}", value));
  _iconImg->SetPicture(picture);
  // A reused node still stands where its last rise left it.
  GetNode().anchoredPosition = _originalPos;
}

void BoosterNumber::OnActivate() {
  Tweens::AnchorPosY(GetNode(), kRiseTo, _duration).SetEase(Ease::OutBack);
  // Counted from activation, not from the end of the rise: a `_duration` of 0.5 gives 1 second.
  After(_duration + kLingerSeconds, [this] { Pool::Despawn(GetNode()); });
}

}  // namespace roost
