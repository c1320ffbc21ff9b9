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
  /// The stored English name and title, which logs and analytics keep reading; players see
  /// the texts under `nameKey` and `titleKey` instead.
  std::string name;
  std::string title;
  std::string nameKey;
  std::string titleKey;
  std::string profile;
  /// What the bird is called in each of its skins, by skin index: the English name that the skin
  /// analytics events carry, and the text key of the name that players see.
  std::vector<std::string> birdName;
  std::vector<std::string> birdNameKey;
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

  /// The bird's name and title in the player's language.
  std::string ShownName() const;
  std::string ShownTitle() const;
  /// The bird's name in a skin, in the player's language; a skin that the bird lacks is logged
  /// and gives the bird's own name.
  std::string ShownSkinName(int skinIndex) const;
  /// The stored English name of a skin, as the skin analytics events carry it; empty for a skin
  /// that the bird lacks.
  std::string StoredSkinName(int skinIndex) const;

  void Members(auto& member) {
    member("id", id);
    member("levelUnlock", levelUnlock);
    member("name", name);
    member("title", title);
    member("nameKey", nameKey);
    member("titleKey", titleKey);
    member("profile", profile);
    member("birdName", birdName);
    member("birdNameKey", birdNameKey);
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
