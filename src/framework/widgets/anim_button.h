#pragma once

#include "platform/animation/tween.h"
#include "platform/layout/actions.h"
#include "platform/ui/input.h"

namespace roost {

enum class AnimButtonType { Scale, Move, None };

/// Makes a button sink while it is pressed. It is ready for another press once it has risen again.
class AnimButton : public Component, public PointerHandler {
 public:
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
  void OnPointerExit(const PointerEvent&) override;
  void OnPointerClick(const PointerEvent&) override { _onPointerClik(); }

 private:
  void Bind(Binder& bind) override;
  void OnDeactivate() override { Release(); }
  void Release();
  Tween MoveTo(Vec2 value, Ease ease);

  AnimButtonType _typeButton = AnimButtonType::Scale;
  Ref<Node> _currenRect;
  float _duration = 0.1F;
  /// A factor of the scale as laid out, or an anchored position.
  Vec2 _target{0.92F, 0.92F};
  Actions _onPointerDown;
  Actions _onPointerUp;
  Actions _onPointerClik;
  Actions _onPointerExit;

  Vec2 _originalPos;
  Vec2 _originalScale{1, 1};
  bool _canClick = true;
  Tween _motion;
};

}  // namespace roost
