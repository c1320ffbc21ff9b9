/*
 * Turns the tweener's progress into a presence between hidden and in place, and the presence into
 * alpha, scale or position. Showing and hiding share this path and differ only in direction and
 * ease; the end is reported according to `_showing`.
 */
#include "framework/screens/scene_default_animation.h"

#include "framework/screens/manager.h"
#include "platform/layout/binder.h"
#include "platform/scene/stage.h"
#include "platform/ui/group.h"

namespace roost {
namespace {

constexpr float kFallbackSeconds = 0.283F;

}  // namespace

ROOST_COMPONENT(SceneDefaultAnimation);

void SceneDefaultAnimation::Bind(Binder& bind) {
  bind.Field("animationType", _animationType);
  bind.Field("showEaseType", _showEaseType);
  bind.Field("hideEaseType", _hideEaseType);
}

void SceneDefaultAnimation::OnCreate() {
  const float seconds = Manager::SceneAnimationDuration;
  // A manager time of zero or less does not switch the motion off; it selects the fallback length.
  _animationDuration = seconds > 0 ? seconds : kFallbackSeconds;
}

void SceneDefaultAnimation::Start(bool showing) {
  _showing = showing;
  // `None` reports within this call, without waiting for a frame.
  _animationType == AnimationType::None ? OnEndAnimation() : Play();
}

void SceneDefaultAnimation::ApplyProgress(float progress) {
  SetPresence(_showing ? GetEasingFunction(_showEaseType)(0, 1, progress)
                       : GetEasingFunction(_hideEaseType)(1, 0, progress));
}

void SceneDefaultAnimation::SetPresence(float presence) {
  Node& node = GetNode();
  // The distance still to travel: on a canvas 1000 wide, a presence of 0.25 leaves 750, so
  // `SlideFromRight` puts the node at x = 750.
  const Vec2 away = Stage::CanvasSize() * (1 - presence);
  switch (_animationType) {
    case AnimationType::None:
      break;
    case AnimationType::Fade:
      // Back and elastic eases overshoot their range, which alpha cannot follow; scale and slides
      // keep the overshoot.
      node.GetOrAdd<Group>().alpha = std::clamp(presence, 0.F, 1.F);
      break;
    case AnimationType::Scale:
      node.SetScale(presence);
      break;
    case AnimationType::SlideFromBottom:
      // The vertical slides also set x to 0, while the horizontal ones leave y as it is.
      node.anchoredPosition = {0, -away.y};
      break;
    case AnimationType::SlideFromTop:
      node.anchoredPosition = {0, away.y};
      break;
    case AnimationType::SlideFromLeft:
      node.anchoredPosition.x = -away.x;
      break;
    case AnimationType::SlideFromRight:
      node.anchoredPosition.x = away.x;
      break;
  }
}

}  // namespace roost
