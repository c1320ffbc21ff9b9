#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/singleton.h"
#include "online/profile/user_data_profile.h"
#include "platform/outside/backend/backend_types.h"

namespace roost {

/// One row of the bird race's board.
struct CustomDataPlayerPlayFab {
  /// From 0.
  int Place = 0;
  std::string ID;
  /// The packed display name.
  std::string UserName;
  int Score = 0;
  int Level = 0;
  std::string Created;
};

/// Submits the bird race's score and holds its board. Both need `PlayFabManager::CanSend`.
class BullSeyesControlerDataSever : public SingletonComponent<BullSeyesControlerDataSever> {
 public:
  /// The board is stale, and must be loaded before it is shown.
  static inline bool isLoadDataLeaderBoard = true;

  // The player's own row, which outlasts a load.
  int myPlace = 0;
  std::string myID;
  std::string myName;
  std::string myScore;
  int myLevel = 0;

  std::vector<CustomDataPlayerPlayFab> customDataPlayFab;

  static void SendDataBullSeye(int score);

  /// Empties the board and asks for it again.
  void LoadDataBullSeyes();
  void DeleteBullSeye() { customDataPlayFab.clear(); }
  /// True once the board has come, even empty: nobody has scored yet in a race just begun.
  bool isDataComplete() const { return _topRowsCame || !customDataPlayFab.empty(); }

  /// Gives the profile of a row's player, or nothing on an error.
  static void LoadDataProfile(const CustomDataPlayerPlayFab& row,
                              const std::function<void(std::optional<UserDataProfile>)>& callback);

 private:
  bool _topRowsCame = false;

  void GetPlayerDataLeadrBoard();
  void GetDataBullSeyes();
  void TakeOwnRow(const BoardEntry& own);
  void TakeTopRows(std::vector<BoardEntry> entries);
};

}  // namespace roost
