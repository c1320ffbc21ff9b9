/*
 * Moves or scales a button to its pressed state and back, and passes the pointer events on to the
 * layout's handlers. `_canClick` is false from an accepted press until the return motion has
 * completed, and presses in between are ignored.
 */
#include "framework/widgets/anim_button.h"

#include "platform/animation/tweens.h"
#include "platform/layout/binder.h"

namespace roost {

ROOST_COMPONENT(AnimButton);

void AnimButton::Bind(Binder& bind) {
  bind.Field("typeButton", _typeButton);
  // The own node is the default, so it must be set before the layout may replace it; the original
  // position and scale are read from the final choice.
  _currenRect = GetNode();
  if (bind.Has("currenRect")) bind.Field("currenRect", _currenRect);
  bind.Field("duration", _duration);
  bind.Field("target", _target);
  bind.Field("onPointerDown", _onPointerDown);
  bind.Field("onPointerUp", _onPointerUp);
  bind.Field("onPointerClik", _onPointerClik);
  bind.Field("onPointerExit", _onPointerExit);
  _originalPos = _currenRect->anchoredPosition;
  // A button that is laid out with no size is waiting to pop in.
  if (_currenRect->scale != Vec2{}) _originalScale = _currenRect->scale;
}

Tween AnimButton::MoveTo(Vec2 value, Ease ease) {
  // A release can come before the button has fully sunk, and two tweens would then pull at the
  // same property.
  _motion.Kill();
  _motion = _typeButton == AnimButtonType::Scale ? Tweens::Scale(_currenRect, value, _duration)
                                                 : Tweens::AnchorPos(_currenRect, value, _duration);
  return _motion.SetEase(ease).SetRealTime().SetOwner(this);
}

void AnimButton::OnPointerDown(const PointerEvent&) {
  if (!_canClick) return;
  // With `None`, `_canClick` stays true, so each press reaches the handlers and `Release` has
  // nothing to undo.
  if (_typeButton != AnimButtonType::None) {
    _canClick = false;
    const bool scales = _typeButton == AnimButtonType::Scale;
    // A button laid out at scale 1.2 sinks to 1.2 * 0.92 = 1.104, while `Move` takes the target as
    // it stands.
    MoveTo(scales ? _originalScale * _target : _target, Ease::OutQuad);
  }
  _onPointerDown();
}

void AnimButton::Release() {
  if (_canClick || !_currenRect) return;
  const bool scales = _typeButton == AnimButtonType::Scale;
  MoveTo(scales ? _originalScale : _originalPos, Ease::InQuad).OnComplete([this] {
    _canClick = true;
  });
}

void AnimButton::OnPointerUp(const PointerEvent&) {
  // The handler below runs even if there was no accepted press to release.
  Release();
  _onPointerUp();
}

void AnimButton::OnPointerExit(const PointerEvent&) {
  Release();
  _onPointerExit();
}

}  // namespace roost
