#pragma once

#include "platform/layout/actions.h"
#include "platform/ui/input.h"

namespace roost {

/// A bar that shows a value from 0 to 1, and that the player may be allowed to drag. The fill and
/// the handle each move within their own parent.
class Slider : public Component {
 public:
  float Value() const { return _value; }
  /// Clamps to 0..1; not-a-number counts as 0.
  void SetValue(float value);

  /// Runs whenever the value has changed.
  Actions onChange;

 protected:
  void Bind(Binder& bind) override;
  void OnCreate() override { Show(); }
  void OnLayout() override { Show(); }

 private:
  friend class SliderGrip;

  void Show();
  void SetFromPoint(Vec2 canvasPoint);

  Ref<Node> _fill;
  Ref<Node> _handle;
  float _value = 0;
  bool _vertical = false;
  /// The least that shows of a fill that is not empty, so that its round ends keep their shape.
  float _minLength = 0;
};

/// Put beside a `Slider`, it lets the player press and drag anywhere on the bar.
class SliderGrip : public Surface, public PointerHandler, public DragHandler {
 public:
  void OnPointerDown(const PointerEvent& event) override { _slider->SetFromPoint(event.position); }
  void OnDrag(const PointerEvent& event) override { _slider->SetFromPoint(event.position); }

 protected:
  void Bind(Binder& bind) override;

 private:
  Ref<Slider> _slider;
};

}  // namespace roost
