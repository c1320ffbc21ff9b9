#pragma once

#include <optional>
#include <string>
#include <vector>

#include "home/collection/profile_data.h"
#include "platform/core/json_record.h"

namespace roost {

/// Whether the player owns one skin of one bird, and whether the bird wears it.
struct SkinData {
  int id = 0;
  bool isBought = false;
  bool isApply = false;

  bool operator==(const SkinData&) const = default;
  JSON_MEMBERS(id, isBought, isApply)
};

/// What the player has of one bird.
struct BirdData {
  int id = 0;
  /// The rig, in a copy made for display. The saved record leaves it empty.
  std::optional<std::string> birdAnim;
  std::vector<SkinData> skinData;
  /// The rig's name for the skin that the bird wears.
  std::string nameSkin = kDefaultSkin;
  /// Whether the player has opened the bird's page since it joined.
  bool IsClicked = false;
  bool IsUnlock = false;

  bool operator==(const BirdData&) const = default;
  JSON_MEMBERS(id, birdAnim, skinData, nameSkin, IsClicked, IsUnlock)
};

}  // namespace roost
