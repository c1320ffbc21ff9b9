#include "home/collection/skin_spin.h"

#include "level/win/win_bird.h"
#include "platform/core/format.h"

namespace roost::SkinSpin {
namespace {

/// The first spins always give the first skin, and the very first ones come from the first birds.
constexpr int kPlainSkinSpins = 25;
constexpr int kFirstBirdsSpins = 13;
constexpr int kFirstBirds = 3;
/// Counts of spins at which the second skin is sure.
constexpr int kSecondSkinCounts[] = {25, 50};
/// Every so many spins the third skin is sure, or now and then the fourth.
constexpr int kRareSkinEvery = 100;
constexpr int kUniqueOdds = 5;

constexpr int kRollSides = 100;
constexpr int kUpToFirst = 90;
constexpr int kUpToSecond = 95;
constexpr int kUpToThird = 99;

std::string Skin(int index) { return Format("Skin{0}", index); }

}  // namespace

int BirdPool(const Counts& counts) {
  if (counts.spins < kFirstBirdsSpins || counts.freeRolls > 0) return kFirstBirds;
  return WinBird::GetBirdProfileID(counts.highestLevel);
}

std::string DrawSkin(const Counts& counts, int (*random)(int, int)) {
  if (counts.spins < kPlainSkinSpins || counts.freeRolls >= 1) return Skin(1);
  for (const int sure : kSecondSkinCounts) {
    if (counts.counted == sure) return Skin(2);
  }
  if (counts.counted > 0 && counts.counted % kRareSkinEvery == 0) {
    return Skin(random(0, kUniqueOdds) == 0 ? 4 : 3);
  }
  const int roll = random(1, kRollSides + 1);
  if (roll <= kUpToFirst) return Skin(1);
  if (roll <= kUpToSecond) return Skin(2);
  if (roll <= kUpToThird) return Skin(3);
  return Skin(4);
}

int SkinIndexOf(const std::string& skinName) {
  for (int index = 1; index <= 4; ++index) {
    if (skinName == Skin(index)) return index;
  }
  return 0;
}

}  // namespace roost::SkinSpin
