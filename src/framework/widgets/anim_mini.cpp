/*
 * Offers a set of motions as named handlers, one or more of which the layout's `event` starts
 * after a delay at each activation. Bobs and the long drift go through `Keep`, which remembers
 * where the node stood so that deactivation can end the motion and put it back. The horizontal
 * slide works from the position read at creation instead.
 */
#include "framework/widgets/anim_mini.h"

#include "platform/animation/tweens.h"
#include "platform/core/random.h"
#include "platform/layout/binder.h"
#include "platform/scene/stage.h"

namespace roost {
namespace {

constexpr float kBobDistance = 32;
constexpr float kBobDelay = 0.1F;
constexpr float kSinkSeconds = 1;
constexpr float kRiseSeconds = 0.5F;
constexpr float kNudgeSeconds = 0.1F;
constexpr float kPopSeconds = 0.5F;
constexpr float kQuickPopSeconds = 0.3F;
constexpr float kShortestDrift = 30;
constexpr float kLongestDrift = 50;
constexpr float kSlideSeconds = 0.5F;

}  // namespace

ROOST_COMPONENT(AnimMini);

void AnimMini::Bind(Binder& bind) {
  bind.Field("event", _event);
  bind.Field("inEase", _inEase);
  bind.Field("outEase", _outEase);
  bind.Field("isLoop", _isLoop);
  bind.Field("delayTime", _delayTime);
  bind.Field("delayMoveOut", _delayMoveOut);
  bind.Field("targetPos", _targetPos);
  bind.Handler("MoveUp", &AnimMini::MoveUp);
  bind.Handler("MoveOn", &AnimMini::MoveOn);
  bind.Handler("OnMoveDownButton", &AnimMini::OnMoveDownButton);
  bind.Handler("OnScale", &AnimMini::OnScale);
  bind.Handler("MoveUpReset", &AnimMini::MoveUpReset);
  // A pointer to this method would not carry its default argument, so a lambda makes the call.
  bind.Handler("OnMoveHorizontal", [this] { OnMoveHorizontal(); });
}

void AnimMini::OnActivate() {
  After(_delayTime, [this] { _event(); });
}

// Without going back, each activation would start its loop a little further from home.
void AnimMini::OnDeactivate() {
  // Only a motion that is still running sends the node back; after a bob that has finished, it
  // stays where it ended.
  if (_tween.IsActive()) GetNode().anchoredPosition = _loopStart;
  _tween.Kill();
}

void AnimMini::Keep(Tween tween) {
  _tween.Kill();
  _tween = tween;
  // This has to be read before the new tween moves the node, as it is the place that deactivation
  // returns to.
  _loopStart = GetNode().anchoredPosition;
}

void AnimMini::Bob(Tween tween, float delay) {
  Keep(tween.SetEase(_inEase));
  // Yoyo runs every second pass backwards: from a y of 100, `MoveUp` sinks to 68 and rises to 100
  // again. Without looping there is a single pass and no delay.
  if (_isLoop) tween.SetLoops(kForever, LoopType::Yoyo).SetDelay(delay);
}

void AnimMini::MoveUp() {
  const float y = GetNode().anchoredPosition.y - kBobDistance;
  Bob(Tweens::AnchorPosY(GetNode(), y, kSinkSeconds), kBobDelay);
}

void AnimMini::MoveOn() {
  const float y = GetNode().anchoredPosition.y + kBobDistance;
  if (_isLoop) Bob(Tweens::AnchorPosY(GetNode(), y, kRiseSeconds), kBobDelay);
}

void AnimMini::OnMoveDownButton() {
  // This bob takes the layout's `delayTime`, where the other two use a fixed delay.
  if (_isLoop) Bob(Tweens::AnchorPos(GetNode(), _targetPos, kNudgeSeconds), _delayTime);
}

Tween AnimMini::PopIn(float seconds) {
  // The tween grows from the current scale, so the node must be at zero first.
  GetNode().SetScale(0);
  return Tweens::Scale(GetNode(), 1, seconds);
}

void AnimMini::OnScale() { PopIn(kPopSeconds).SetEase(_inEase); }

void AnimMini::MoveUpReset() {
  const float seconds = Random::Range(kShortestDrift, kLongestDrift);
  // Both parts start together, but the pop lasts 0.3 seconds and the drift at least 30. The node
  // therefore pops in once per loop, when the drift begins anew.
  Keep(
      Sequence()
          .Join(PopIn(kQuickPopSeconds).SetEase(Ease::OutBack))
          .Join(Tweens::AnchorPosY(GetNode(), Stage::CanvasSize().y, seconds).SetEase(Ease::Linear))
          .SetLoops(kForever));
}

Tween AnimMini::Slide(float x, float alpha, float delay, Ease ease) {
  // The fade shares the slide's duration, delay and ease, so both end together and the caller
  // needs only the slide's completion.
  Tweens::Fade(GetNode().GetOrAdd<Group>(), alpha, kSlideSeconds).SetDelay(delay).SetEase(ease);
  return Tweens::AnchorPosX(GetNode(), x, kSlideSeconds).SetDelay(delay).SetEase(ease);
}

void AnimMini::OnMoveHorizontal(Action onGone) {
  const float width = Stage::CanvasSize().x;
  // Position and transparency are set at once, not after the delay, so the node is out of sight
  // while it waits.
  GetNode().anchoredPosition.x = -width;
  GetNode().GetOrAdd<Group>().alpha = 0;
  Slide(_originalPos.x, 1, _delayTime, _inEase).OnComplete([this, width, onGone] {
    // The second delay counts from the end of the first slide. With delays of 0.2 and 2 seconds,
    // `onGone` runs after 0.2 + 0.5 + 2 + 0.5 = 3.2 seconds.
    Slide(width, 0, _delayMoveOut, _outEase).OnComplete(onGone);
  });
}

}  // namespace roost
