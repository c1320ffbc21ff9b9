#pragma once

#include <string>
#include <vector>

#include "platform/core/json_record.h"

namespace roost {

/// A look for one type of bird, earned at a level.
struct BirdAsset {
  int birdAssetId = 0;
  int levelUnlock = 0;
  /// The skin of the bird's rig.
  std::string skinAsset;

  JSON_MEMBERS(birdAssetId, levelUnlock, skinAsset)
};

/// All the looks of one type of bird.
struct BirdAssetData {
  int type = 0;
  /// The bird's rig.
  std::string skeletonDataAsset;
  std::vector<BirdAsset> assets;

  JSON_MEMBERS(type, skeletonDataAsset, assets)
};

/// The table of looks, tables/bird_assets.json: one row a type of bird.
struct MyBirdsAsset {
  std::vector<BirdAssetData> rows;
};

}  // namespace roost
