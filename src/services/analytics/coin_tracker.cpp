/*
 * Turns running totals into single changes by remembering the last total of each kind, and matches
 * them with the one pending hand-over.
 */
#include "services/analytics/coin_tracker.h"

#include <utility>

namespace roost {

void CoinTracker::HandOver(CoinChange coming, std::int64_t frame) {
  _coming = coming;
  _handedOverIn = frame;
}

CoinChange CoinTracker::Earned(int total) {
  const CoinChange change{total - std::exchange(_earned, total), _coming.location};
  // With 50 handed over, a lot of 20 leaves 30 to come and a lot of 30 then clears the hand-over;
  // both carry its place.
  if (change.amount >= _coming.amount) {
    _coming = {};
  } else if (change.amount > 0) {
    _coming.amount -= change.amount;
  }
  return change;
}

CoinChange CoinTracker::Spent(int total, std::int64_t frame) {
  const int amount = total - std::exchange(_spent, total);
  // Only a spend of exactly the handed-over amount, in the same frame, takes the place; any other
  // reports `None`.
  if (frame == _handedOverIn && amount == _coming.amount) return std::exchange(_coming, {});
  return {amount, CoinLocation::None};
}

}  // namespace roost
