#pragma once

#include "platform/scene/component.h"

namespace roost {

class AnimBase;

/// The reward chest that jumps in and opens; in a layout, `<rewardChest/>`.
class ChestController : public Component {
 public:
  /// Jumps from the right edge, at the height of `target`, to its place in the layout.
  void InitChestWithJump(Vec2 target, Action callBack);
  /// `callBack` runs as the lid flies open.
  void OpenChest(Action callBack);

  AnimBase& Anim() const { return *_anim; }

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override { _targetPosChest = GetNode().anchoredPosition; }
  Steps PlayOpeningSounds();

  Ref<AnimBase> _anim;
  Ref<Node> _effectChestObj;
  float _duration = 0.6F;
  float _delayTime = 0;
  float _jumpPower = 260;
  Vec2 _targetPosChest;
};

}  // namespace roost
