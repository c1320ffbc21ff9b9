#pragma once

#include "platform/animation/tween.h"

namespace roost {

class Label;

/// One kind of bird in the target panel, with a key for each branch of it still to be completed.
class InGameTargetBirdAvatar : public Component {
 public:
  /// Birds of this kind still to be sorted in the wave.
  int Amount = 0;

  Node& KeyTarget() const { return *_keyTarget; }
  void OnUpdateStatus(bool completed);
  void UpdateKeyAmount(int slotInBranch);
  /// Makes the birds of this kind bob, so that the player can find them.
  void Click();

  // Each of these ends the motion before it.
  void Appear(float delay);
  /// A key has arrived, and more are needed.
  void CountDown(int slotInBranch, Action onComplete);
  /// The last key has arrived: it shows its mark and leaves.
  void Finish(Action onComplete);

 private:
  void Bind(Binder& bind) override;
  void OnFirstActive() override;
  Tween ScaleFrom(float from, float to, float seconds);

  int _birdID = 0;
  Ref<Node> _objComplete;
  Ref<Node> _eventIcon;
  Ref<Node> _objCage;
  Ref<Node> _objKeyAmount;
  Ref<Node> _keyTarget;
  Ref<Label> _textKeyAmount;
  Tween _motion;
  bool _isCompleted = false;
};

}  // namespace roost
