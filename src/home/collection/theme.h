#pragma once

#include <string>
#include <vector>

#include "platform/core/json_record.h"

namespace roost {

/// A backdrop for the level screen.
struct Theme {
  std::string name;
  int themeId = 0;
  int levelUnlock = 0;
  /// The name of its picture.
  std::string themeAsset;

  JSON_MEMBERS(name, themeId, levelUnlock, themeAsset)
};

/// The theme table, tables/themes.json. Its first row stands in for any theme that is unknown.
struct MyThemeAsset {
  std::vector<Theme> ThemeAssetData;
};

}  // namespace roost
