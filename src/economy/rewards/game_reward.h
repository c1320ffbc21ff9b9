#pragma once

namespace roost {

/// The boosters that a daily challenge pays.
struct GameReward {
  static constexpr int kHint = 0;
  static constexpr int kBranch = 1;

  /// Any other type gives nothing.
  int type = kHint;
  int value = 0;

  /// A video doubles it.
  void Claim(bool isVideoReward) const;
};

}  // namespace roost
