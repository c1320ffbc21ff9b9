#pragma once

#include <cstdint>

#include "framework/analytics_types.h"

namespace roost {

struct CoinChange {
  int amount = 0;
  CoinLocation location = CoinLocation::None;
};

/// Works out the amount and the place of each change of the lifetime coin totals. The amount is the
/// total's own change. The place is the one handed over for it, never one left from another change.
class CoinTracker {
 public:
  CoinTracker() = default;
  CoinTracker(int totalEarned, int totalSpent) : _earned(totalEarned), _spent(totalSpent) {}

  void HandOver(CoinChange coming, std::int64_t frame);

  /// Coins may arrive a while after their hand-over and in several lots; it lasts until all have.
  CoinChange Earned(int total);
  /// A spend is immediate, so it leaves alone a hand-over whose coins are still in the air.
  CoinChange Spent(int total, std::int64_t frame);

 private:
  int _earned = 0;
  int _spent = 0;
  CoinChange _coming;
  std::int64_t _handedOverIn = 0;
};

}  // namespace roost
