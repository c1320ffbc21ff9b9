#pragma once

#include <string>

namespace roost {

struct CustomDataPlayerPlayFab;

/// One player's row on the bird race's board, as shown.
struct RankBullSeye {
  /// From 1.
  int Rating = 0;
  std::string id;
  std::string Name;
  int Score = 0;
  std::string AvatarName;
  std::string FrameName;
  int Levels = 0;
  std::string ThemeName;
  std::string FirstTryWin;
  std::string AreaComplete;
  std::string SkinOwner;
  std::string DateCreate;

  /// A row of the board, its profile unpacked from the display name.
  static RankBullSeye Of(const CustomDataPlayerPlayFab& entry);
  /// The player's own row, from the own profile.
  static RankBullSeye Own(int place, int score);
};

}  // namespace roost
