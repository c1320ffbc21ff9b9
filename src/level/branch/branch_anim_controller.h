#pragma once

#include <string>
#include <vector>

#include "platform/animation/tween.h"

namespace roost {

class Rig;

/// The visible limb of a branch: it bends, slides in and out at the screen's edge, and wears a
/// skin.
class BranchAnimController : public Component {
 public:
  /// Clips by index. 1 to `kHeaviestBounce` bend the limb under that many birds.
  static constexpr int kRest = 0;
  static constexpr int kHeaviestBounce = 4;
  static constexpr int kSettle = 5;
  static constexpr int kShake = 6;

  /// Readies the limb for a new wave: still, at full length and in the theme's skin.
  void Reset();
  /// Shortens the limb to the stage that seats `slots` out of a full `capacity`.
  void SetAnimBranchSlot(int slots, int capacity);

  /// Plays a clip once, unless it is playing, and then comes to rest.
  void AnimationOnClick(int index, float timeScale);
  /// Sways slowly while the birds leave.
  void RunAnimbranchDone();

  /// Each starts later, the higher its `index`.
  void BranchMoveIn(int index);
  /// With `isEarly` the limb is gone at once, and `onComplete` is not called.
  void BranchMoveOut(bool isEarly, int index, Action onComplete = {});
  bool IsSliding() const { return _tween.IsActive(); }

 private:
  void Bind(Binder& bind) override;
  void OnDeactivate() override { _tween.Kill(); }

  void SetAnimation(int index, bool loop, float timeScale, Action onComplete = {});
  Steps Sway();

  Ref<Rig> _skeAnim;
  std::vector<std::string> _clips;
  /// By the id of the theme, and from the shortest stage to the longest.
  std::vector<std::string> _themeSkins;
  std::vector<std::string> _stageSkins;
  float _shownX = 0;
  float _hiddenX = 0;

  static constexpr int kNoClip = -1;
  int _currentAnim = kNoClip;
  Tween _tween;
  StepsHandle _sway;
};

}  // namespace roost
