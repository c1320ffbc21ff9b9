/*
 * Keeps two cloud layers and a flock moving with endless linear tweens, each aimed at the x of a
 * pivot.
 */
#include "level/hud/drifting_sky.h"

#include "platform/animation/tweens.h"
#include "platform/layout/binder.h"

namespace roost {
namespace {

constexpr float kSecondLayerDelay = 25;
/// The flock crosses this much sooner than a cloud.
constexpr float kFlockLead = 10;

Tween Drift(const Ref<Node>& node, const Node& towards, float seconds) {
  // The pivot's x is read once, when the tween is made; moving the pivot later doesn't change the
  // course.
  return Tweens::MoveX(node, towards.WorldPosition().x, seconds)
      .SetEase(Ease::Linear)
      .SetLoops(kForever);
}

}  // namespace

ROOST_COMPONENT(DriftingSky);

void DriftingSky::Bind(Binder& bind) {
  bind.Field("sky", _sky);
  // Start indexes both layers without a check, so another number is refused here.
  if (_sky.size() != 2) bind.Fail("DriftingSky needs two layers of sky");
  bind.Field("birdFly", _birdFly);
  bind.Field("pivotLeft", _pivotLeft);
  bind.Field("pivotRight", _pivotRight);
  bind.Field("duration", _duration);
}

void DriftingSky::Start() {
  if (std::exchange(_started, true)) return;
  Drift(_sky[1], *_pivotRight, _duration);
  // With a duration of 50, a delay of 25 puts this layer half a crossing behind the other.
  Drift(_sky[0], *_pivotRight, _duration).SetDelay(kSecondLayerDelay);
  // A duration of 50 gives the flock 40 seconds; it has to stay above 10.
  Drift(_birdFly, *_pivotLeft, _duration - kFlockLead);
}

}  // namespace roost
