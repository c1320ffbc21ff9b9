#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace roost {

/// Turns presses on the nodes that its layout lists into touches, taps and drags, each with its
/// point on the canvas. It sees nothing while a popup shows.
class InputManager : public Component {
 public:
  /// Null when no layout has placed one.
  static InputManager* Instance() { return _instance.Get(); }
  static bool Exist() { return Instance() != nullptr; }

  Event<Vec2> OnTouch;
  Event<Vec2> OnTap;
  Event<Vec2> OnStartDrag;
  Event<Vec2> OnDrag;
  Event<Vec2> OnFinishDrag;

 private:
  enum class INPUT_STATE { FREE, TOUCHING, DRAG };

  void Bind(Binder& bind) override;
  void OnCreate() override { _instance = this; }
  void OnFrame() override;
  bool IsOverTarget(Vec2 point) const;

  static inline Ref<InputManager> _instance;

  std::vector<Ref<Node>> _gr;
  float _dragThreshold = 20;
  INPUT_STATE _inputState = INPUT_STATE::FREE;
  Vec2 _mouseDownPos;
};

}  // namespace roost
