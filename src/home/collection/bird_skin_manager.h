#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "home/collection/user_data_bird_skin.h"
#include "platform/scene/component.h"

namespace roost {

/// Keeps the one live record of birds and skins. Every change is saved at once, and copied to the
/// backend. A reference into the record lasts until the next `Load` or `Restore`.
class BirdSkinManager : public Component {
 public:
  /// Empty until the manager is first active.
  static inline UserDataBirdSkin userDataBirdSkin;
  /// The worth in shards of the default and the Glam skins.
  static constexpr std::array PriceShard{0, 50, 100, 150};

  static void Save();
  /// Takes up the stored record, fitted to the bird table. If there is none that can be read, the
  /// live one is stored in its place: on a first run, a new player's.
  static void Load();
  /// Takes up the backend's copy. Text that holds no record changes nothing, and gives false.
  static bool Restore(std::string_view json);

  static void AddBirdData(BirdData bird);
  static void AddBirdSkinData(int index, SkinData skin);
  static void UnlockBird(int id);
  /// Notes that the player has met the bird.
  static void OnClickBirdUnlocked(int id);
  static void SetSkin(int index, std::string name);
  /// Buys and applies a skin of the record. Taking off the one worn before is up to the caller.
  static void BuySkinBird(SkinData& skin);
  /// Buys a skin of a bird and puts it on, taking off the one worn before, in one save. A skin
  /// index that the bird lacks is logged and changes nothing.
  static void GiveSkin(int birdId, int skinIndex);
  /// Puts on a skin that the bird owns, taking off the one worn before, in one save.
  static void WearSkin(int birdId, int skinIndex);
  /// The bird's skin of that index, or null when the record lacks it.
  static SkinData* FindSkin(int birdId, int skinIndex);

  static std::vector<SkinData>& GetSkinDatas(int id);
  static std::string GetSkinName(int index, bool isEquipped, bool showLockedSkins);
  static bool IsUnlockNewBird() { return userDataBirdSkin.IsUnlockNewBird(); }
  static bool IsUnLockFullSkin() { return userDataBirdSkin.IsUnLockFullSkin(); }
  static int GetSumShardsSkinUnlocked();

  /// The name of the rig that draws the bird.
  static const std::string& GetSkeleton(int id);

  void InitUserBirdData() { Load(); }

 private:
  void OnFirstActive() override { InitUserBirdData(); }
};

}  // namespace roost
