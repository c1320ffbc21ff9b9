/*
 * Loads the level boards into the client and submits statistics. `RequestTopRows` and
 * `RequestOwnRow` do the work for the boards, picking the statistic and the scope by board number,
 * and their replies write to the `Leaderboards` part of `PlayFabManager`. A top rows' reply also
 * records where the left-behind account stood, and an own row's reply is counted without it, so
 * the top rows are asked for first. `isDataComplete` tells from the filled fields whether the
 * total and the weekly board are in.
 */
#include "online/boards/leaderboards.h"

#include "data/config/const.h"
#include "online/backend/play_fab_manager.h"
#include "online/profile/profile_player_manager.h"
#include "online/profile/string_help.h"
#include "platform/core/log.h"
#include "platform/outside/backend/backend.h"

namespace roost {
namespace {

// The friends board reads the same statistic as the total board; only its scope differs.
const char* StatisticOf(int board) {
  return board == Leaderboards::kWeekly ? Const::KEY_LEADER_BOARD_HIGH_LEVEL_WEEKLY
                                        : Const::KEY_LEADER_BOARD_HIGH_LEVEL;
}

BoardScope ScopeOf(int board) {
  return board == Leaderboards::kFriends ? BoardScope::Friends : BoardScope::Everybody;
}

/// The player's own row shows the device's profile, which may be newer than the backend's.
Rank ToRank(const BoardEntry& entry, int board, const std::string& myID) {
  const AccountProfile& account = entry.profile;
  const std::string& packed = account.playerId == myID
                                  ? ProfilePlayerManager::Instance().userProfile.playerName
                                  : account.displayName;
  // Position 0 becomes place 1. An account without a display name is listed by its id, the
  // player's own included.
  return {
      .CustomDataIndex = board,
      .Rating = entry.position + 1,
      .id = account.playerId,
      .Name = account.displayName.empty() ? account.playerId : StringHelp::GetNameInGame(packed),
      .Score = entry.value,
      .AvatarName = StringHelp::GetAvatarInGame(packed),
      .FrameName = StringHelp::GetFrameInGame(packed),
      .ThemeName = StringHelp::GetThemeInGame(packed),
      .FirstTryWin = StringHelp::GetFirstTryWinInGame(packed),
      .AreaComplete = StringHelp::GetAreaCompleteInGame(packed),
      .SkinOwner = StringHelp::GetSkinOwnerInGame(packed),
      .DateCreate = UserDataProfile::DateText(account.created),
      .HighestLevel = account.Statistic(Const::KEY_LEADER_BOARD_HIGH_LEVEL)};
}

void RequestTopRows(int board) {
  if (!PlayFabManager::CanSend()) return;
  PlayFabManager& client = PlayFabManager::Instance();
  const auto fill = [&client, board](std::vector<BoardEntry> entries) {
    // Recorded on each reply, so a board without such a row clears the place found by an earlier
    // load. The rows are shifted here, before `ToRank` derives their places.
    client.leftBehindPlace.at(board) = DropLeftBehind(entries);
    CustomDataPlayFab& rows = client.customData.at(board);
    rows.clear();
    for (const BoardEntry& entry : entries) rows.push_back(ToRank(entry, board, client.myID));
  };
  Backend::GetBoard(StatisticOf(board), ScopeOf(board), 0, Leaderboards::kTopRows,
                    client.Owned(fill), PlayFabManager::OnError);
}

// `take` is a plain function pointer, so the callers' lambdas capture nothing and reach the fields
// through the `Leaderboards` they are handed.
void RequestOwnRow(int board, void (*take)(Leaderboards&, const BoardEntry&)) {
  if (!PlayFabManager::CanSend()) return;
  PlayFabManager& client = PlayFabManager::Instance();
  Backend::GetOwnBoardEntry(
      StatisticOf(board), ScopeOf(board),
      client.Owned([&client, take](const BoardEntry& own) { take(client, own); }),
      PlayFabManager::OnError);
}

}  // namespace

std::optional<int> DropLeftBehind(std::vector<BoardEntry>& entries) {
  const PlayFabManager* client = PlayFabManager::Find();
  if (!client) return std::nullopt;
  const auto left = std::ranges::find_if(entries, [client](const BoardEntry& entry) {
    return client->IsLeftBehind(entry.profile.playerId);
  });
  if (left == entries.end()) return std::nullopt;
  // Read before the erase, which moves the next row into this slot. With places 0 to 3 and the
  // left-behind row at 1, the rows at 2 and 3 become 1 and 2, and 1 is returned.
  const int place = left->position;
  for (auto below = entries.erase(left); below != entries.end(); ++below) --below->position;
  return place;
}

// With the left-behind row at 2, place 5 becomes 4, while place 1 stays.
int PlaceWithout(std::optional<int> leftBehindPlace, int place) {
  return leftBehindPlace && *leftBehindPlace < place ? place - 1 : place;
}

void Leaderboards::SenDataLeadBoard(const std::string& name, int value) {
  if (!PlayFabManager::CanUpload()) return;
  isLoadDataLeaderBoard = true;
  Backend::UpdateStatistic(
      name, value, [] { Log::Info("Send Successfull leader board"); }, PlayFabManager::OnError);
}

void Leaderboards::SendDatatLeaderBoardTotal(int score) {
  SenDataLeadBoard(Const::KEY_LEADER_BOARD_TOTAL, score);
}

void Leaderboards::SendDatatLeaderBoardWeekly(int score) {
  SenDataLeadBoard(Const::KEY_LEADER_BOARD_WEEKLY, score);
}

void Leaderboards::LoadDataLeaderboard() {
  if (!PlayFabManager::CanSend()) return;
  // This empties the friends board too, which is not asked for again below; it comes back only
  // through `GetDataFriendsLeaderBoard`.
  DeleListDataLeaderBoard();
  // An own row of an earlier load must not make this one look complete before its rows come.
  myScore.clear();
  myScoreWeekly.clear();
  PlayFabManager::Instance().SaveMyDisplayName();
  GetDataLeaderBoardTotal();
  GetDataLeaderBoardWeekly();
  GetPlayerDataLeadrBoard();
  GetPlayerDataLeadrBoardWeely();
}

void Leaderboards::GetDataLeaderBoardTotal() { RequestTopRows(kTotal); }
void Leaderboards::GetDataLeaderBoardWeekly() { RequestTopRows(kWeekly); }
void Leaderboards::GetDataFriendsLeaderBoard() { RequestTopRows(kFriends); }

void Leaderboards::GetPlayerDataLeadrBoard() {
  RequestOwnRow(kTotal, [](Leaderboards& boards, const BoardEntry& own) {
    boards.myPlace = PlaceWithout(boards.leftBehindPlace[kTotal], own.position);
    boards.myName = StringHelp::GetNameInGame(own.profile.displayName);
    boards.myScore = std::to_string(own.value);
    // Of the replies, this one alone ends the stale state.
    isLoadDataLeaderBoard = false;
  });
}

void Leaderboards::GetPlayerDataLeadrBoardWeely() {
  RequestOwnRow(kWeekly, [](Leaderboards& boards, const BoardEntry& own) {
    boards.myPlaceWeeky = PlaceWithout(boards.leftBehindPlace[kWeekly], own.position);
    boards.myScoreWeekly = std::to_string(own.value);
  });
}

void Leaderboards::GetPlayerDataLeadrBoardFriends() {
  RequestOwnRow(kFriends, [](Leaderboards& boards, const BoardEntry& own) {
    boards.myPlaceFriends = PlaceWithout(boards.leftBehindPlace[kFriends], own.position);
  });
}

bool Leaderboards::isDataComplete() const {
  // A score of 0 is stored as "0", so an empty string means only that no own row has come since
  // the load began.
  return TotalCount() > 0 && !myScore.empty() && WeeklyCount() > 0 && !myScoreWeekly.empty();
}

const Rank* Leaderboards::GetDataByIndex(int index, int customDataIndex) const {
  if (customDataIndex < 0 || customDataIndex >= std::ssize(customData)) return nullptr;
  const CustomDataPlayFab& rows = customData[customDataIndex];
  return index >= 0 && index < std::ssize(rows) ? &rows[index] : nullptr;
}

}  // namespace roost
