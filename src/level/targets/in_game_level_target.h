#pragma once

#include <vector>

#include "framework/singleton.h"

namespace roost {

class InGameTargetBirdAvatar;
class Tube;

/// The panel above the board: a caged avatar for each kind of bird in the wave, which completed
/// branches set free. A bird without an avatar is logged and ignored.
class InGameLevelTarget : public SingletonComponent<InGameLevelTarget> {
 public:
  /// Counts one dealt bird.
  void OnShow(int birdIndex, int branchSlots);
  /// Counts a completed branch, and flies a key from it to the avatar.
  void OnComplete(Tube& tube, int birdIndex, int branchSlots, Action onComplete);
  void OnHide(int birdIndex);
  void OnHideAll();

 private:
  void Bind(Binder& bind) override;
  InGameTargetBirdAvatar* AvatarOf(int birdIndex) const;

  /// By bird id.
  std::vector<Ref<InGameTargetBirdAvatar>> _birdTargets;
};

}  // namespace roost
