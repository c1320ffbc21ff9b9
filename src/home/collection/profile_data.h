#pragma once

#include <string>
#include <vector>

#include "framework/game_types.h"
#include "platform/core/color.h"

namespace roost {

/// One row of the bird table: who a bird is, how it looks and sounds, and when it joins.
struct ProfileData {
  int id = 0;
  int levelUnlock = 0;
  /// Name and title are shown as they stand; `profile` is a text key.
  std::string name;
  std::string title;
  std::string profile;
  /// What the bird is called in each of its skins, by skin index.
  std::vector<std::string> birdName;
  BirdType type = BirdType::Red;
  /// The bird's rig, and also its still picture.
  std::string birdSkin;
  /// The rig's name for the seasonal skin; empty when the bird has none.
  std::string seasonalSkin;
  /// The two ends of the bird's colour ramp, light then full.
  std::vector<Color> color;
  std::string sound;

  int SkinCount() const { return static_cast<int>(birdName.size()); }
  /// The rig's name for a skin index; the default skin's for one that the bird lacks.
  std::string SkinName(int skinIndex) const;
  void PlayBirdSound() const;

  void Members(auto& member) {
    member("id", id);
    member("levelUnlock", levelUnlock);
    member("name", name);
    member("title", title);
    member("profile", profile);
    member("birdName", birdName);
    member("BirdType", type);
    member("birdSkin", birdSkin);
    member("seasonalSkin", seasonalSkin);
    member("color", color);
    member("sound", sound);
  }
};

inline constexpr char kDefaultSkin[] = "Defaulttt";
/// Skins 1 to 3 are the Glam skins; the Unique and the seasonal one follow.
inline constexpr int kLastGlamSkin = 3;
inline constexpr int kUniqueSkin = 4;
inline constexpr int kSeasonalSkin = 5;

}  // namespace roost
