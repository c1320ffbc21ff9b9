#pragma once

#include <string>

#include "platform/core/json_record.h"

namespace roost {

/// A player's public profile.
struct UserDataProfile {
  static constexpr char kUnknownCount[] = "---";
  static constexpr char kUnknownDate[] = "dd/mm/yyyy";
  /// The name of a player who has neither chosen one nor logged in.
  static constexpr char kNewcomer[] = "Player#010101";

  /// The packed display name, not the visible name alone: see `StringHelp`.
  std::string playerName;
  std::string playFabID;
  std::string avatar;
  std::string frame;
  std::string theme;
  std::string firstTryWinCount = kUnknownCount;
  std::string areaCompleteCount = kUnknownCount;
  std::string costumeOwnerCount = kUnknownCount;
  std::string firstCreate = kUnknownDate;
  int level = 0;

  /// The profile that a board's row unpacked from its player's display name, for the card. `Row`
  /// names these fields as the rows of the rank tab and of the bird race do.
  template <class Row>
  static UserDataProfile OfRow(const Row& row, int level) {
    return {.playerName = row.Name,
            .playFabID = row.id,
            .avatar = row.AvatarName,
            .frame = row.FrameName,
            .theme = row.ThemeName,
            .firstTryWinCount = row.FirstTryWin,
            .areaCompleteCount = row.AreaComplete,
            .costumeOwnerCount = row.SkinOwner,
            .firstCreate = row.DateCreate,
            .level = level};
  }

  /// A date as `firstCreate` holds it: "05/03/2025".
  static std::string DateText(DateTime date);

  /// Everything but the backend id becomes a new player's.
  void SetDefaultValue();
  /// Takes the first-try wins and the level from `PlayerData`.
  void GetGeneralStat();

  void SetFirstTryWinCount(int count) { firstTryWinCount = std::to_string(count); }
  void SetAreaCompleteCount(int count) { areaCompleteCount = std::to_string(count); }
  void SetCostumeOwnerCount(int count) { costumeOwnerCount = std::to_string(count); }

  /// Packs `playerName` afresh from `visibleName` and the other fields.
  void Pack(std::string_view visibleName);
  std::string VisibleName() const;

  JSON_MEMBERS(playerName, playFabID, avatar, frame, theme, firstTryWinCount, areaCompleteCount,
               costumeOwnerCount, firstCreate, level)
};

}  // namespace roost
