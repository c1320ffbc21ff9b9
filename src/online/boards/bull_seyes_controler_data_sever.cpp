/*
 * Submits the bird race's score and turns the backend's replies into the board that a screen
 * reads. A load clears the board and sends two requests: the own row's reply fills the `my...`
 * fields, and the top rows' reply fills `customDataPlayFab` and ends the stale state. The own row
 * has to come first, since the top rows' reply corrects `myPlace` for a left-behind account.
 * Profiles are fetched separately, for one row at a time.
 */
#include "online/boards/bull_seyes_controler_data_sever.h"

#include "data/config/const.h"
#include "online/backend/play_fab_manager.h"
#include "platform/core/log.h"
#include "platform/layout/binder.h"
#include "platform/outside/backend/backend.h"

namespace roost {
namespace {

int LevelOf(const BoardEntry& entry) {
  return entry.profile.Statistic(Const::KEY_LEADER_BOARD_HIGH_LEVEL);
}

// The level and the id are taken from the row even when the stored profile parses. Without usable
// JSON, a row named "Ann" gives a default profile named "Ann#0101".
UserDataProfile ProfileOf(const CustomDataPlayerPlayFab& row, const CloudData& data) {
  const auto text = data.find("ProfileJson");
  std::optional<UserDataProfile> profile;
  if (text != data.end()) profile = ParseRecord<UserDataProfile>(text->second);
  if (!profile) {
    profile.emplace().SetDefaultValue();
    profile->avatar = "DefaultAvatar";
    profile->playerName = row.UserName + "#0101";
  }
  profile->level = row.Level;
  profile->playFabID = row.ID;
  return *profile;
}

}  // namespace

ROOST_COMPONENT(BullSeyesControlerDataSever);

void BullSeyesControlerDataSever::SendDataBullSeye(int score) {
  if (!PlayFabManager::CanUpload()) return;
  isLoadDataLeaderBoard = true;
  Backend::UpdateStatistic(
      Const::KEY_BULLSEYES, score, [] { Log::Info("Send Successfull leader board"); },
      PlayFabManager::OnError);
}

void BullSeyesControlerDataSever::LoadDataBullSeyes() {
  if (!PlayFabManager::CanSend()) return;
  DeleteBullSeye();
  // With the flag down and the rows gone, `isDataComplete` is false until the new top rows come.
  _topRowsCame = false;
  GetPlayerDataLeadrBoard();
  GetDataBullSeyes();
}

void BullSeyesControlerDataSever::GetPlayerDataLeadrBoard() {
  Backend::GetOwnBoardEntry(Const::KEY_BULLSEYES, BoardScope::Everybody,
                            Owned([this](const BoardEntry& own) { TakeOwnRow(own); }),
                            PlayFabManager::OnError);
}

void BullSeyesControlerDataSever::GetDataBullSeyes() {
  Backend::GetBoard(Const::KEY_BULLSEYES, BoardScope::Everybody, 0, Leaderboards::kTopRows,
                    Owned([this](const std::vector<BoardEntry>& top) { TakeTopRows(top); }),
                    PlayFabManager::OnError);
}

void BullSeyesControlerDataSever::TakeOwnRow(const BoardEntry& own) {
  myID = own.profile.playerId;
  myPlace = own.position;
  myName = own.profile.displayName;
  myScore = std::to_string(own.value);
  myLevel = LevelOf(own);
}

void BullSeyesControlerDataSever::TakeTopRows(std::vector<BoardEntry> entries) {
  // Rows are appended below, so without this a second reply, from two loads in a row, would list
  // everybody twice.
  DeleteBullSeye();
  // The own row was asked for first, and has come.
  myPlace = PlaceWithout(DropLeftBehind(entries), myPlace);
  for (const BoardEntry& entry : entries) {
    customDataPlayFab.push_back({entry.position, entry.profile.playerId, entry.profile.displayName,
                                 entry.value, LevelOf(entry),
                                 UserDataProfile::DateText(entry.profile.created)});
  }
  Log::Info("Get Leader Board");
  _topRowsCame = true;
  isLoadDataLeaderBoard = false;
}

void BullSeyesControlerDataSever::LoadDataProfile(
    const CustomDataPlayerPlayFab& row,
    const std::function<void(std::optional<UserDataProfile>)>& callback) {
  // Both lambdas copy the row and the callback, as the caller's references may be gone when the
  // reply comes.
  Backend::GetUserDataOf(
      row.ID, [=](const CloudData& data) { Call(callback, ProfileOf(row, data)); },
      [=](const std::string& message) {
        Call(callback, std::nullopt);
        PlayFabManager::OnError(message);
      });
}

}  // namespace roost
