/*
 * Keeps the skin chest's points, its drawn skin and its claimed flag in stored values, changed
 * through the `SkinChestConst` events. A new cycle draws a skin by the player's highest level and
 * clears the points.
 */
#include "events/counters/event_skin_chest_data_manager.h"

#include "data/player/player_data.h"
#include "events/counters/counter_progress.h"
#include "platform/core/random.h"
#include "platform/layout/binder.h"

namespace roost {
namespace {

constexpr int kTargets[] = {30, 50, 80, 120};

// The tiers hold indices into `ListBirds`, so reordering the table's rows changes which skins a
// tier offers.
constexpr int kBirdTier1[] = {0, 3, 4, 6};
constexpr int kBirdTier2[] = {0, 3, 4, 6, 7};
constexpr int kBirdTier3[] = {0, 3, 4, 6, 7, 1};
constexpr int kTier2Level = 8;
constexpr int kTier3Level = 28;
constexpr int kAllBirdsLevel = 88;

}  // namespace

ROOST_COMPONENT(EventSkinChestDataManager);

void EventSkinChestDataManager::OnCreate() {
  SkinChestConst::OnSkinChestItemEarned.Subscribe(this, UpdateSkinChestProgress);
  SkinChestConst::OnSkinChestCreated.Subscribe(this, OnCreateNewEventSkinChest);
}

const std::vector<BirdWithSkin>& EventSkinChestDataManager::ListBirds() {
  static const auto table = LoadTable<std::vector<BirdWithSkin>>("tables/skin_chest.json");
  return table;
}

// Worked out from the claim count at each call rather than stored, so it moves on as soon as the
// count rises.
int EventSkinChestDataManager::GetTarget() { return TargetAfter(SkinChestCount.Get(), kTargets); }

int EventSkinChestDataManager::GetBirdIndex() {
  const int level = PlayerData::HighestLevel.Get();
  // Tested from the highest level down: level 30 fails 88, passes 28 and draws from the third
  // tier.
  if (level >= kAllBirdsLevel) return Random::Range(0, static_cast<int>(ListBirds().size()));
  if (level >= kTier3Level) return Random::Pick(kBirdTier3);
  if (level >= kTier2Level) return Random::Pick(kBirdTier2);
  return Random::Pick(kBirdTier1);
}

void EventSkinChestDataManager::UpdateSkinChestProgress(int value) {
  // Both amounts take negative values too: a claim of 30 turns 35 points into 5 and leaves -30
  // pending if nothing was waiting.
  SkinChestNewAmount.Add(value);
  SkinChestCurrentAmount.Add(value);
}

void EventSkinChestDataManager::OnCreateNewEventSkinChest() {
  SkinChestBirdData.Set(GetBirdIndex());
  SkinChestNewAmount.Set(0);
  SkinChestCurrentAmount.Set(0);
  SkinChestClaimed.Set(false);
}

}  // namespace roost
