#pragma once

#include <string>

namespace roost {

/// One row of a level board, with the public profile unpacked from its player's display name.
struct Rank {
  /// Which board: one of `Leaderboards::kTotal`, `kWeekly` and `kFriends`.
  int CustomDataIndex = 0;
  /// The place, from 1.
  int Rating = 0;
  std::string id;
  /// Written by a player: show it as literal text.
  std::string Name;
  int Score = 0;
  std::string AvatarName;
  std::string FrameName;
  std::string ThemeName;
  std::string FirstTryWin;
  std::string AreaComplete;
  std::string SkinOwner;
  std::string DateCreate;
  int HighestLevel = 0;
};

}  // namespace roost
