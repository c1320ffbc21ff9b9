#pragma once

#include <string>
#include <vector>

#include "framework/singleton.h"
#include "online/profile/user_data_profile.h"

namespace roost {

/// The special avatar frames, as parallel lists. The first is the golden pass's.
struct UnlockFrameData {
  std::vector<std::string> Name;
  /// Whether each is unlocked: the only part that is stored.
  std::vector<bool> active;
  /// Its index among all the frames, and the level from which it is offered.
  std::vector<int> FrameID;
  std::vector<int> levelShow;

  JSON_MEMBERS(Name, active, FrameID, levelShow)
};

/// Keeps the player's public profile current. Every update is stored, and published to the backend
/// when that is possible.
class ProfilePlayerManager : public SingletonComponent<ProfilePlayerManager> {
 public:
  static constexpr char KEY_PROFILE[] = "PROFILE";
  static constexpr char KEY_FRAMEDATAUNLOCK[] = "FRAMEDATA_UNLOCK";
  static constexpr int kShortestName = 3;
  static constexpr int kLongestName = 9;

  /// Whether a visible name, without the blanks around it, is as long as a name may be and shows
  /// at least `kShortestName` characters that are not blank.
  static bool FitsName(std::string_view name);

  UserDataProfile userProfile;
  UnlockFrameData unlockedFrameData;

  /// Packs the profile into its name, stores it and publishes it.
  void SaveProfileAndDisPlayName();
  /// Counts the profile's level and its three totals afresh, without saving.
  void LoadPlayerStats();

  void UpdateHighLevel(int value);
  void UpdateLevelFirstWinProfile(int value);
  void UpdateCompleteAreaInProfile();
  /// One more skin has been bought.
  void UpdateCostumeSkinOwner();

  void LoadDataFrame();
  void SaveUnlockFrame() const;
  void SetGoldenPass(bool value);

  /// Waits for a login, then fetches the account's creation date.
  Steps LoadName();

 private:
  void OnCreate() override;
  void OnFirstActive() override;

  /// False when there is no stored profile, and `userProfile` is a new player's.
  bool ReadProfile();
  void LoadData();
  /// Waits for a login, then names a player who has no name yet after their account.
  Steps CreateProfileWhenHaveInternet(bool iscreatedBefore);
  void FetchCreationDate(bool alsoCountStats);
};

}  // namespace roost
