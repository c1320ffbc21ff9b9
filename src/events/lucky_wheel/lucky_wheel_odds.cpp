/*
 * Draws a slot id in two steps, a rarity tier from a roll and then an even pick within the tier.
 */
#include "events/lucky_wheel/lucky_wheel_odds.h"

#include <span>

#include "platform/core/random.h"

namespace roost::LuckyWheelOdds {
namespace {

constexpr int rewardTier1[] = {0, 2, 4};
constexpr int rewardTier2[] = {1, 6};
constexpr int rewardTier3[] = {7};
constexpr int rewardTier4[] = {3, 5};

std::span<const int> TierOf(int r) {
  // Out of 100 rolls the tiers get 90, 5, 4 and 1, so id 0 has a 30% chance and id 3 has 0.5%.
  if (r <= 90) return rewardTier1;
  if (r <= 95) return rewardTier2;
  if (r <= 99) return rewardTier3;
  return rewardTier4;
}

}  // namespace

int GetRewardIndex(int r, int pick) {
  const std::span<const int> tier = TierOf(r);
  const int size = static_cast<int>(tier.size());
  // The double remainder also wraps negative picks: -1 in a tier of three gives 2.
  return tier[((pick % size) + size) % size];
}

int GetRewardIndex() {
  const int r = Random::Range(1, 101);
  return GetRewardIndex(r, Random::Range(0, static_cast<int>(TierOf(r).size())));
}

std::optional<LuckyWheelReward> GetReward(const std::vector<LuckyWheelReward>& slots, int id) {
  for (const LuckyWheelReward& slot : slots) {
    if (slot.id == id) return slot;
  }
  return std::nullopt;
}

}  // namespace roost::LuckyWheelOdds
