#pragma once

#include <string>
#include <vector>

#include "platform/core/json_record.h"
#include "platform/scene/component.h"
#include "platform/storage/stored_value.h"

namespace roost {

/// The skin chest's notifications.
namespace SkinChestConst {

/// Points to add; a claim takes its target off.
inline Event<int> OnSkinChestItemEarned;
/// Begin a new cycle.
inline Event<> OnSkinChestCreated;
/// For the icon: redraw; show the pending gain; show the pointing hand for so many seconds.
inline Event<> OnSkinChestProgressUpdated;
inline Event<> OnSkinChestValueUpdated;
inline Event<float> OnSkinChestHandPointerShown;

}  // namespace SkinChestConst

/// A skin that the chest can hold.
struct BirdWithSkin {
  int birdIndex = 0;
  /// The skin's index among the bird's, and its name in the bird's rig.
  int birdNameIndex = 0;
  std::string birdSkinName;

  JSON_MEMBERS(birdIndex, birdNameIndex, birdSkinName)
};

/// The stored state of the skin chest, where enough points within a cycle earn a skin.
class EventSkinChestDataManager : public Component {
 public:
  /// Chests claimed.
  static constexpr StoredInt SkinChestCount{"KEY_EVENT_SKIN_CHEST_COUNT"};
  /// This cycle's skin, as an index into `ListBirds`; -1 before the first cycle.
  static constexpr StoredInt SkinChestBirdData{
      .key = "KEY_EVENT_SKIN_CHEST_BIRD_DATA", .absent = -1, .min = -1};
  /// Points that the home icon has not shown yet; below 0 after a claim.
  static constexpr StoredInt SkinChestNewAmount{.key = "KEY_EVENT_SKIN_CHEST_NEW_AMOUNT",
                                                .min = std::numeric_limits<int>::min()};
  static constexpr StoredInt SkinChestCurrentAmount{"KEY_EVENT_SKIN_CHEST_CURRENT_AMOUNT"};
  static constexpr StoredFlag SkinChestClaimed{"KEY_EVENT_SKIN_CHEST_CLAIMED"};

  /// From tables/skin_chest.json.
  static const std::vector<BirdWithSkin>& ListBirds();
  /// The points that open the current chest.
  static int GetTarget();
  /// Draws a skin from those that the player's level allows.
  static int GetBirdIndex();

 private:
  void OnCreate() override;

  static void UpdateSkinChestProgress(int value);
  static void OnCreateNewEventSkinChest();
};

}  // namespace roost
