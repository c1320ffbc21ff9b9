#pragma once

#include "platform/scene/component.h"
#include "platform/storage/stored_value.h"

namespace roost {

/// The stored state of save-the-birds, where sorting enough of one bird within a cycle earns a
/// chest. Its notifications are in `ActionEvent`.
class EventSaveBirdDataManager : public Component {
 public:
  /// The birds that a cycle may ask for are the first of `BirdType`.
  static constexpr int kTargetTypes = 3;
  /// The bird and the target before the first cycle.
  static constexpr int kNone = -1;

  /// Cycles claimed.
  static constexpr StoredInt SaveBirdCount{"KEY_EVENT_SAVE_BIRD_COUNT"};
  static constexpr StoredInt SaveBirdTargetType{.key = "KEY_EVENT_SAVE_BIRD_TARGET_TYPE",
                                                .absent = kNone,
                                                .min = kNone,
                                                .max = kTargetTypes - 1};
  /// The birds to save in this cycle; `kNone` before the first. While a cycle runs, a value that
  /// is not a positive count (missing, a text, 0 or below) is logged and mended as it is read, to
  /// what the table gives the cycle.
  struct TargetAmount {
    static constexpr StoredInt kStored{
        .key = "KEY_EVENT_SAVE_BIRD_TARGET_AMOUNT", .absent = kNone, .min = kNone};

    int Get() const;
    void Set(int amount) const { kStored.Set(amount); }
  };
  static constexpr TargetAmount SaveBirdTargetAmount{};
  /// What the last won level added, until the home icon has shown it.
  static constexpr StoredInt SaveBirdNewAmount{"KEY_EVENT_SAVE_BIRD_NEW_AMOUNT"};
  static constexpr StoredInt SaveBirdCurrentAmount{"KEY_EVENT_SAVE_BIRD_CURRENT_AMOUNT"};
  static constexpr StoredFlag SaveBirdClaimed{"KEY_EVENT_SAVE_BIRD_CLAIMED"};

  /// The target that a new cycle would get.
  static int GetTargetAmount();
  /// Whether this cycle's chest waits to be opened.
  static bool IsChestFull();

 private:
  void OnCreate() override;

  static void UpdateSaveBirdProgress(int birdSlot);
  static void OnCreateNewEventSaveBird();
};

}  // namespace roost
