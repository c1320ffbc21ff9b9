#pragma once

#include <vector>

#include "framework/game_types.h"
#include "framework/singleton.h"
#include "home/collection/bird_asset.h"

namespace roost {

/// Keeps the record of which looks each type of bird has earned by level, and which it has on. The
/// skins that the player buys and sees are `BirdSkinManager`'s.
class BirdAssetManager : public SingletonComponent<BirdAssetManager> {
 public:
  /// Takes up the stored record, or a new player's when there is none that can be read.
  void LoadSaveData(const Action& onComplete = {});
  void LoadSavedBirdAssets(const Action& onComplete = {}) { LoadSaveData(onComplete); }
  void Save();

  /// Buys the look and puts it on.
  void Unlock(int type, const BirdAsset& asset);
  void Equip(int type, const BirdAsset& asset);
  bool IsBirdUnlocked(int type, const BirdAsset& asset) const;
  bool IsBirdEquipped(int type, const BirdAsset& asset) const;
  const BirdAsset& CurrentBirdAsset(int type) const;

  /// The next look to be earned, as of the last `UpdateBirdAssetProcess`; null when there is none.
  const BirdAsset* ProcessBirdAsset() const;
  /// Whose look that is; -1 when there is none.
  int GetBirdTypeOfProcessBirdAsset() const { return _processType; }
  void UpdateBirdAssetProcess();

  // A look-up that finds nothing gives the first of its kind.
  static const MyBirdsAsset& GetBirdAssetData();
  static const BirdAssetData& GetBirdAssetDataBy(int type);
  static const BirdAsset& GetBirdAssetBy(int type, int birdAssetId);
  const BirdAsset& GetBirdProcessBirdAssetBy(int birdAssetId) const;

 private:
  static constexpr int kTypes = static_cast<int>(BirdType::Count);

  /// Lists of asset ids by type: one list for each, and none of them empty.
  struct Record {
    std::vector<std::vector<int>> Equipped{kTypes, {0}};
    std::vector<std::vector<int>> Bought{kTypes, {0}};

    JSON_MEMBERS(Equipped, Bought)
  };

  void OnCreate() override;
  void OnFirstActive() override { UpdateBirdAssetProcess(); }

  static bool IsType(int type) { return type >= 0 && type < kTypes; }

  Record _syncAssetData;
  /// The second look of every row: the road along which looks are earned.
  std::vector<BirdAsset> _processBirdAssetData;
  int _processType = -1;
};

}  // namespace roost
