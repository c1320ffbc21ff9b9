#pragma once

#include <map>

#include "events/golden_pass/user_data_golden_pass.h"
#include "framework/game_types.h"
#include "platform/scene/component.h"

namespace roost {

/// Keeps the golden pass's record and applies every change that the pass announces. Each change is
/// saved at once, so a kill loses no egg, claim or purchase.
class GoldenPassDataManager : public Component {
 public:
  static constexpr char KEY_GOLDEN_PASS_DATA[] = "goden_pass_data";
  /// A VIP track paid for after its pass ended, waiting for the pass that runs next.
  static constexpr char KEY_VIP_OWED[] = "golden_pass_vip_owed";

  static inline roost::UserDataGoldenPass UserDataGoldenPass;
  /// Eggs per won level, by the level's difficulty.
  static inline std::map<TAGLEVEL, int> EggRewards;

  /// The current bar holds the eggs of the last tier: the pass is complete.
  static bool IsMaxProcessPass();
  /// 0 for a difficulty without a row.
  static int GetValueReward(TAGLEVEL tag);
  /// The last tier's index.
  static int ProcessMax();
  static bool IsUnlockFullPass();
  static bool IsOverTime() { return UserDataGoldenPass.IsOverTime(); }
  /// The ended pass earns its final chest: every tier completed, with the VIP track.
  static bool IsChestDue() { return IsMaxProcessPass() && UserDataGoldenPass.isActiveVip; }
  /// An ended pass that was never started gives way to the next month's at once; true while an
  /// ended one remains, its stages claimable until the player leaves its screen.
  static bool CheckOverTime();
  /// Where a claimable cell lies: the tiers below this one.
  static int ProcessCurrent();
  static void Save();
  /// The next month's pass, not started.
  static void ResetData();

 private:
  void OnCreate() override;

  static void InitData();
  static void ActiveVip();
};

}  // namespace roost
