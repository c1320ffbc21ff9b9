#pragma once

#include "platform/layout/actions.h"
#include "platform/ui/input.h"

namespace roost {

/// Runs its actions when tapped. It takes taps over its whole rectangle, and over any image
/// beneath.
class Button : public Surface, public PointerHandler {
 public:
  Actions onClick;
  /// When false the button is dimmed and swallows taps.
  bool interactable = true;

  bool IsHit(Vec2 point, Rect rect) const override;
  void Restyle(Appearance& look) const override;
  bool AcceptsPointer() const override { return interactable; }
  void OnPointerClick(const PointerEvent&) override { onClick(); }

 protected:
  void Bind(Binder& bind) override;

 private:
  /// How far beyond its rectangle it can still be touched.
  Vec2 _padding;
  float _disabledAlpha = 0.55;
};

}  // namespace roost
