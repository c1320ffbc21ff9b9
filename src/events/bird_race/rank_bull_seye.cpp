/*
 * Builds the record that a board row displays, from a board entry in Of or from the local player's
 * data in Own. Both turn a 0-based place into a rating counted from 1.
 */
#include "events/bird_race/rank_bull_seye.h"

#include "online/boards/bull_seyes_controler_data_sever.h"
#include "online/profile/profile_player_manager.h"
#include "online/profile/string_help.h"
#include "platform/core/numbers.h"

namespace roost {

// A place from the board or the save may be anything: the rating, counted from 1, never overflows.
RankBullSeye RankBullSeye::Of(const CustomDataPlayerPlayFab& entry) {
  const std::string& packed = entry.UserName;
  // Place 0 becomes rating 1. The name, looks and profile counts all come out of the one packed
  // UserName string, while score, level and date are fields of their own.
  return {.Rating = SaturatingAdd(entry.Place, 1),
          .id = entry.ID,
          .Name = StringHelp::GetNameInGame(packed),
          .Score = entry.Score,
          .AvatarName = StringHelp::GetAvatarInGame(packed),
          .FrameName = StringHelp::GetFrameInGame(packed),
          .Levels = entry.Level,
          .ThemeName = StringHelp::GetThemeInGame(packed),
          .FirstTryWin = StringHelp::GetFirstTryWinInGame(packed),
          .AreaComplete = StringHelp::GetAreaCompleteInGame(packed),
          .SkinOwner = StringHelp::GetSkinOwnerInGame(packed),
          .DateCreate = entry.Created};
}

// The caller chooses place and score, since they may come from the save instead of the board. The
// id and level are still the board's, so the id is empty until the own row has arrived.
RankBullSeye RankBullSeye::Own(int place, int score) {
  const UserDataProfile& profile = ProfilePlayerManager::Instance().userProfile;
  const BullSeyesControlerDataSever& board = BullSeyesControlerDataSever::Instance();
  return {.Rating = SaturatingAdd(place, 1),
          .id = board.myID,
          .Name = StringHelp::GetNameInGame(profile.playerName),
          .Score = score,
          .AvatarName = profile.avatar,
          .FrameName = profile.frame,
          .Levels = board.myLevel,
          .ThemeName = profile.theme,
          .FirstTryWin = profile.firstTryWinCount,
          .AreaComplete = profile.areaCompleteCount,
          .SkinOwner = profile.costumeOwnerCount,
          .DateCreate = profile.firstCreate};
}

}  // namespace roost
