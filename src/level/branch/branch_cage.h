#pragma once

#include "platform/animation/tween.h"

namespace roost {

class Group;
class Label;

/// The picture of a branch's cage, with the padlock that counts its moves down.
class BranchCage : public Component {
 public:
  /// Keeps the number readable on a mirrored branch.
  void SetMirrored(bool mirrored);
  void SetMovesLeft(int moves);
  void ShowLockedBox();
  void HideLockedBox();
  /// Swells for a moment, in answer to a tap.
  void HighlightLockedBox();

 private:
  void Bind(Binder& bind) override;

  Ref<Group> _lockedBox;
  Ref<Label> _txtAmountToUnlock;
  Tween _tween;
  bool _isShown = false;
};

}  // namespace roost
