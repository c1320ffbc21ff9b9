#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "economy/balances/owed_rewards.h"
#include "framework/game_types.h"

namespace roost {

/// A first-in first-out queue of rewards that wait for the home screen's pay-out. It lies in the
/// preference store, so a reward is on record from the frame that queues it to the frame that pays
/// it, and a kill in between loses nothing and pays nothing twice.
///
/// It holds `Debt`s of the level rewards, whose id names a debt that paid-for goods already have on
/// record, and `EventReward`s.
template <class Reward>
class RewardQueue {
 public:
  constexpr explicit RewardQueue(std::string_view key) : _key(key) {}

  void push_back(const Reward& reward) const;
  /// The oldest, which leaves the queue; none when it is empty.
  std::optional<Reward> TakeOldest() const;
  bool empty() const;
  /// Oldest first.
  std::vector<Reward> Items() const;
  /// Puts `rewards` in the place of what it holds.
  void Assign(const std::vector<Reward>& rewards) const;

 private:
  std::string_view _key;
};

extern template class RewardQueue<Debt>;
extern template class RewardQueue<EventReward>;

}  // namespace roost
