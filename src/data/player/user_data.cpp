/*
 * Keeps the player's performance record in memory, loaded at creation, and derives the win rate,
 * ad group and story checks from it. Updates change the record first and write it out when the
 * caller asks to save.
 */
#include "data/player/user_data.h"

#include <algorithm>

#include "data/config/const.h"
#include "platform/layout/binder.h"
#include "platform/storage/stored_record.h"
#include "services/analytics/global_event_manager.h"

namespace roost {
namespace {

bool IsEmptyOrAmong(const std::string& answer, std::initializer_list<std::string_view> answers) {
  return answer.empty() || std::ranges::find(answers, answer) != answers.end();
}

// The brackets keep ids apart in the joined string: "[1]" is not found inside "[12]", though a
// bare 1 would be.
std::string StoryMark(int storyId) { return Format("[{0}]", storyId); }

void ReportUserGroup(const std::string& group) {
  GlobalEventManager::EvtUpdateUserProperties("user_group", group);
}

}  // namespace

ROOST_COMPONENT(UserData);

void UserData::OnCreate() {
  Performance = LoadOrCreateRecord<UserPerformance>(Const::USERPERFORMANCE);
}

void UserData::SaveUserPerformance() { SaveRecord(Const::USERPERFORMANCE, Performance); }

int UserData::WinRate() {
  // Multiplying by 100LL widens the product before it can overflow an int. 1 win in 3 plays gives
  // 33, and no plays give 0.
  return Performance.Play > 0 ? SaturatingCast<int>(Performance.Win * 100LL / Performance.Play) : 0;
}

bool UserData::IsInAdUserGroup() {
  // One matching answer is enough, and an empty answer matches, so a player who has answered
  // nothing is in the group.
  return IsEmptyOrAmong(Performance.UserGender, {"prefernottosay"}) ||
         IsEmptyOrAmong(Performance.UserAge, {"0_18", "18_24", "prefernottosay"}) ||
         IsEmptyOrAmong(Performance.UserPuzzle, {"regularly", "often"});
}

bool UserData::IsStoryShown(int storyId) {
  return Performance.StoryShown.value_or("").find(StoryMark(storyId)) != std::string::npos;
}

void UserData::UpdateStoryShown(int storyId, bool save) {
  Set(Performance.StoryShown, {Performance.StoryShown.value_or("") + StoryMark(storyId)}, save);
}

// Counts a loss in advance, which AddWin takes back: after a play and a win, Lose has gone up to 1
// and down to 0. AddLose therefore only ends the win streak.
void UserData::AddPlay(bool save) {
  Add(Performance.Play, 1);
  Add(Performance.Lose, 1);
  Add(Performance.LoseStreak, 1);
  UpdateLastTimePlay(DateTime::Now().ToString(), save);
}

void UserData::AddWin(bool save) {
  Add(Performance.Win, 1);
  Add(Performance.Lose, -1);
  Add(Performance.WinStreak, 1);
  Performance.LoseStreak = 0;
  UpdateLastTimePlay(DateTime::Now().ToString(), save);
}

void UserData::AddLose(bool save) {
  Performance.WinStreak = 0;
  UpdateLastTimePlay(DateTime::Now().ToString(), save);
}

void UserData::AddVideoCount(bool save) {
  Add(Performance.VideoCount, 1, save);
  // Tested after the increment, so the group is reported on the first video and not on later ones.
  if (Performance.VideoCount == 1) ReportUserGroup("video");
}

void UserData::AddPurchaseCount(bool save) {
  Add(Performance.PurchaseCount, 1, save);
  if (Performance.PurchaseCount == 1) ReportUserGroup("payer");
}

}  // namespace roost
