/*
 * Flies a star along a bent path while it shrinks and turns, then plays the landing effects on the
 * target. The callback runs after the target's punch has ended and the star is hidden.
 */
#include "home/decoration/tasks/ava_star.h"

#include "data/sound/sound_manager.h"
#include "platform/animation/tweens.h"
#include "platform/layout/binder.h"

namespace roost {
namespace {

constexpr float kLandedScale = 0.7F;
constexpr float kFullTurn = 360;
constexpr float kTurnTime = 1.2F;
/// How far the path bows out, as a part of its length.
constexpr float kBow = 0.25;
constexpr Vec2 kPunch{1.1F, 1.1F};
constexpr float kPunchTime = 0.1F;

}  // namespace

ROOST_COMPONENT(AvaStar);

void AvaStar::Bind(Binder& bind) {
  bind.Field("vfx", _vfx);
  bind.Field("duration", _duration);
}

Steps AvaStar::Fly(Ref<Node> target, Action callback) {
  Node& star = GetNode();
  const Vec2 from = star.WorldPosition();
  const Vec2 to = target->WorldPosition();
  const Vec2 back = from - to;
  // {-y, x} is `back` turned by a right angle, which pushes the midpoint sideways. From (0, 0) to
  // (0, 4), `back` is (0, -4), the push is (4, 0) * 0.25 = (1, 0), and the path bends through (1,
  // 2).
  const Vec2 bend = (from + to) / 2 + Vec2{-back.y, back.x} * kBow;
  Tweens::Scale(star, kLandedScale, _duration);
  Tweens::Rotate(star, star.rotation + kFullTurn, kTurnTime).SetEase(Ease::Linear);
  // Waits for the flight, so that sound and effect come on landing.
  co_await Finished(Tweens::Path(star, {bend, to}, _duration));

  SoundManager::Instance().PlaySfxRewind("bling");
  _vfx->SetActive(true);
  Tweens::PunchScale(target, kPunch, kPunchTime)
      .SetEase(Ease::OutElastic)
      .OnComplete(Owned([this, callback] {
        SetActive(false);
        Call(callback);
      }));
}

}  // namespace roost
