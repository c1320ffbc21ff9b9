/*
 * Fills a shard card with its picture and amount, and animates it into place.
 */
#include "economy/rewards/shards/shard_item.h"

#include "platform/animation/tweens.h"
#include "platform/core/format.h"
#include "platform/layout/binder.h"

namespace roost {
namespace {

constexpr float kSpringTime = 0.5;

}  // namespace

ROOST_COMPONENT(ShardItem);

void ShardItem::Bind(Binder& bind) {
  bind.Field("icon", _icon);
  bind.Field("value", _value);
}

void ShardItem::Inittialize(Picture icon, int value) {
  _icon->SetPicture(icon);
  _value->SetText(Format("X{0}", value));
}

void ShardItem::Movement(Vec2 target) {
  // Both tweens share one duration and an overshooting ease, so the card passes its place and full
  // size together, then settles back.
  Tweens::AnchorPos(GetNode(), target, kSpringTime).SetEase(Ease::OutBack);
  Tweens::Scale(GetNode(), 1, kSpringTime).SetEase(Ease::OutBack);
}

}  // namespace roost
