#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "online/boards/rank.h"
#include "platform/outside/backend/backend_types.h"

namespace roost {

/// Takes out of a board the row of the account that this install used before its social login, and
/// moves the rows below it up a place: else the player would stand on the board twice. Gives the
/// place that row had, if it was among them.
std::optional<int> DropLeftBehind(std::vector<BoardEntry>& entries);
/// `place`, counted on the board without the left-behind row of `DropLeftBehind`. Beyond the rows
/// loaded nobody knows where that row stands, and `place` stays.
int PlaceWithout(std::optional<int> leftBehindPlace, int place);

/// The rows of one level board, best first.
using CustomDataPlayFab = std::vector<Rank>;

/// The part of `PlayFabManager` that submits statistics and holds the three level boards. A load
/// empties them and the replies fill them, so a screen polls `isDataComplete`.
class Leaderboards {
 public:
  static constexpr int kTotal = 0;
  static constexpr int kWeekly = 1;
  static constexpr int kFriends = 2;
  /// The most rows of any board.
  static constexpr int kTopRows = 50;

  /// The boards are stale, and must be loaded before they are shown.
  static inline bool isLoadDataLeaderBoard = true;

  std::array<CustomDataPlayFab, 3> customData;

  // The player's own rows. Places are from 0, and outlast a load; a score is empty until its load
  // brings it.
  int myPlace = 0;
  std::string myName;
  std::string myScore;
  int myPlaceWeeky = 0;
  std::string myScoreWeekly;
  int myPlaceFriends = 0;
  /// Where the player's left-behind row stood on each board at its last load. The own rows come
  /// after the top rows, and are counted without it.
  std::array<std::optional<int>, 3> leftBehindPlace;

  /// Submits a statistic, which makes the boards stale.
  static void SenDataLeadBoard(const std::string& name, int value);
  static void SendDatatLeaderBoardTotal(int score);
  static void SendDatatLeaderBoardWeekly(int score);

  /// Publishes the player's profile, forgets the own scores, then loads the total and the weekly
  /// board.
  void LoadDataLeaderboard();
  void DeleListDataLeaderBoard() { customData = {}; }

  // The top rows of each board, and the player's own row on it.
  static void GetDataLeaderBoardTotal();
  static void GetDataLeaderBoardWeekly();
  static void GetDataFriendsLeaderBoard();
  static void GetPlayerDataLeadrBoard();
  static void GetPlayerDataLeadrBoardWeely();
  static void GetPlayerDataLeadrBoardFriends();

  int TotalCount() const { return static_cast<int>(customData[kTotal].size()); }
  int WeeklyCount() const { return static_cast<int>(customData[kWeekly].size()); }
  int FriendsCount() const { return static_cast<int>(customData[kFriends].size()); }

  /// Whether the total and the weekly board have come, each with the player's own row.
  bool isDataComplete() const;
  /// Null when there is no such row. It lasts until the next load.
  const Rank* GetDataByIndex(int index, int customDataIndex) const;
};

}  // namespace roost
