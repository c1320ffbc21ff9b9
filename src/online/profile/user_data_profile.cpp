/*
 * Fills a profile's fields and packs them into `playerName`. Setting a field leaves the packed
 * name as it was, so `Pack` must follow before the change shows there.
 */
#include "online/profile/user_data_profile.h"

#include "data/player/player_data.h"
#include "online/backend/play_fab_manager.h"
#include "online/profile/string_help.h"

namespace roost {

std::string UserDataProfile::DateText(DateTime date) {
  return Format("{0:D2}/{1:D2}/{2:D4}", date.Day(), date.Month(), date.Year());
}

void UserDataProfile::SetDefaultValue() {
  constexpr std::size_t kIdDigits = 5;
  const PlayFabManager* client = PlayFabManager::Find();
  const bool hasId = client && !client->myID.empty();
  // An id "1A2B3C4D" gives "User1A2B3#010101", and a shorter id is taken whole. The name ends
  // after the pictures, so the decoders find its counts missing.
  playerName = hasId ? "User" + client->myID.substr(0, kIdDigits) + "#010101" : kNewcomer;
  avatar = "Avatar01";
  frame = "Frame01";
  theme = "Theme1";
  firstTryWinCount = areaCompleteCount = costumeOwnerCount = kUnknownCount;
  firstCreate = kUnknownDate;
  level = 0;
}

void UserDataProfile::GetGeneralStat() {
  SetFirstTryWinCount(PlayerData::TotalFirstWin.Get());
  level = PlayerData::HighestLevel.Get();
}

void UserDataProfile::Pack(std::string_view visibleName) {
  // The new name is complete before it is assigned, so `visibleName` may point into the old
  // `playerName`.
  playerName = StringHelp::GetNameToSave(visibleName, avatar, frame, theme, firstTryWinCount,
                                         areaCompleteCount, costumeOwnerCount);
}

std::string UserDataProfile::VisibleName() const { return StringHelp::GetNameInGame(playerName); }

}  // namespace roost
