#pragma once

#include <vector>

#include "economy/rewards/icons/jumping_reward.h"

namespace roost {

class Group;

/// What a level did to the balloon race, arriving at the race's home icon: a step that hops on,
/// a balloon that floats away, or a fall back to the last milestone.
class RewardBaloonRaceController : public JumpingReward {
 public:
  enum State { Won, BalloonLost, FellBack };

  /// Shows only the picture of one state.
  void DisplayIconState(int value);
  /// The picture of a state rises and fades where it is, instead of flying, and the copy goes.
  void MoveIconBaloonBreak(int value);

 private:
  void Bind(Binder& bind) override;

  std::vector<Ref<Group>> _iconState;
};

}  // namespace roost
