/*
 * Recomputes the hand's position every frame from its two end nodes, the progress between them and
 * the lift. The bobbing tween and the Repeat loop never move the node themselves: they write _lift
 * and _progress, and Follow does the rest, so the hand keeps up with branches that move.
 */
#include "level/tutorial/tutorial_hand.h"

#include "platform/animation/rig.h"
#include "platform/animation/tweens.h"
#include "platform/layout/binder.h"

namespace roost {
namespace {

constexpr float kBobTime = 0.5;
constexpr float kTapOnStartTime = 1.5;
constexpr float kGlideTime = 0.5;
constexpr float kTapOnTargetTime = 2.1;

}  // namespace

ROOST_COMPONENT(TutorialHand);

void TutorialHand::Bind(Binder& bind) {
  bind.Field("handSke", _handSke);
  bind.Field("dir", _dir);
}

void TutorialHand::PlaceOn(Node& target) {
  Stop();
  // With both ends on one node the progress has no effect, so a leftover value does no harm.
  _from = _to = target;
  Follow();
}

void TutorialHand::Show() {
  SetActive(true);
  _handSke->Play("tap", true);
}

void TutorialHand::Bob() {
  Stop();
  _tween = Tweens::Value(0, _dir, kBobTime, [this](float lift) { _lift = lift; });
  _tween.SetEase(Ease::Linear).SetLoops(kForever, LoopType::Yoyo).SetOwner(this);
  Show();
}

void TutorialHand::Hide() {
  Stop();
  SetActive(false);
}

void TutorialHand::Stop() {
  // The loop ends before the tween it may be waiting for, so it cannot go on to start another.
  StopDemonstration();
  _tween.Kill();
  _lift = 0;
}

void TutorialHand::Demonstrate(Node& from, Node& to) {
  PlaceOn(from);
  // Set after PlaceOn, which points both ends at `from`.
  _to = to;
  SetActive(true);
  _demonstration = Run(Repeat());
}

Steps TutorialHand::Repeat() {
  while (true) {
    _progress = 0;
    Follow();
    _handSke->Play("tap", true);
    co_await Seconds(kTapOnStartTime);

    _handSke->Play("idle");
    _tween = Tweens::Value(0, 1, kGlideTime, [this](float progress) { _progress = progress; });
    co_await Finished(_tween.SetEase(Ease::Linear).SetOwner(this));

    _handSke->Play("tap", true);
    co_await Seconds(kTapOnTargetTime);
  }
}

void TutorialHand::Follow() {
  // Without both ends, as before the first placing, the hand stays where it is.
  if (!_from || !_to) return;
  const Vec2 point = Lerp(_from->WorldPosition(), _to->WorldPosition(), _progress);
  GetNode().SetWorldPosition(point + Vec2{0, _lift});
}

}  // namespace roost
