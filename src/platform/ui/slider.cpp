/*
 * Holds a value from 0 to 1 and shows it through the anchors of a handle and a fill along one
 * axis. Points on the canvas become values by their place on the track, and each route to a new
 * value passes through SetValue().
 */
#include "platform/ui/slider.h"

#include "platform/layout/binder.h"

namespace roost {

ROOST_COMPONENT(Slider);
ROOST_COMPONENT(SliderGrip);

void Slider::Bind(Binder& bind) {
  bind.Optional("fill", _fill);
  bind.Optional("handle", _handle);
  bind.Field("value", _value);
  bind.Field("vertical", _vertical);
  bind.Field("minLength", _minLength);
  bind.Field("onChange", onChange);
  // Ids are looked for ever further out, where they would be another slider's.
  if (_fill && !_fill->IsWithin(GetNode())) _fill = nullptr;
  if (_handle && !_handle->IsWithin(GetNode())) _handle = nullptr;
}

void Slider::SetValue(float value) {
  // The test is false for NaN too, which therefore becomes 0.
  const float before = std::exchange(_value, value > 0 ? std::min(value, 1.F) : 0);
  Show();
  if (_value != before) onChange();
}

void Slider::Show() {
  float Vec2::* const axis = _vertical ? &Vec2::y : &Vec2::x;
  if (_handle) _handle->anchorMin.*axis = _handle->anchorMax.*axis = _value;
  if (!_fill) return;

  _fill->SetActive(_value > 0);
  const float room = _fill->Parent()->Size().*axis;
  // With a minimum length of 30, no size delta and 300 of room, a value of 0.02 still fills 0.1.
  const float least = room > 0 ? std::min((_minLength - _fill->sizeDelta.*axis) / room, 1.F) : 0;
  _fill->anchorMin.*axis = 0;
  _fill->anchorMax.*axis = std::max(_value, least);
}

void Slider::SetFromPoint(Vec2 canvasPoint) {
  float Vec2::* const axis = _vertical ? &Vec2::y : &Vec2::x;
  // The handle's anchors are shares of its parent, so the point is measured there as well.
  const Node& track = _handle ? *_handle->Parent() : GetNode();
  const Vec2 along = track.WorldTransform().Inverse().Apply(canvasPoint) - track.LocalRect().min;
  if (track.Size().*axis > 0) SetValue(along.*axis / track.Size().*axis);
}

void SliderGrip::Bind(Binder& bind) { bind.Field("gripped", _slider); }

}  // namespace roost
