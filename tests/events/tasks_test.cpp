/*
 * Feeds the daily tasks with update events and reads their progress back after relaunches, a
 * change of day and damage to the saved list.
 */
#include "data/language/game_language.h"
#include "events/events_fixture.h"
#include "events/tasks/quest_manager.h"

namespace roost {
namespace {

using Tasks = EventsTest;
using namespace Const;

// The key must name a task in the list, as the result is used unchecked.
int Progress(const char* key) { return QuestManager::userDataQuest.GetQuest(key)->ProcessMin; }

TEST_F(Tasks, CountFromLevelTenUntilTheirTargetAndStartAfreshAtMidnight) {
  // One level below the fixture's, where updates must not count yet.
  PlayerData::HighestLevel.Add(-1);
  Launch();
  ActionEvent::OnUpdateQuest(QUEST_USE_UNDO, 1);
  EXPECT_EQ(Progress(QUEST_USE_UNDO), 0);

  PlayerData::HighestLevel.Add(1);
  // The second undo goes beyond a target of 1, and the unknown name must be ignored.
  for (const char* key : {QUEST_USE_UNDO, QUEST_USE_UNDO, "No such task"}) {
    ActionEvent::OnUpdateQuest(key, 1);
  }
  PlayMinutes(17);
  Launch();
  EXPECT_EQ(Progress(QUEST_USE_UNDO), 1);
  EXPECT_EQ(Progress(QUEST_ONLINE_TIME), 15);
  // The undo task and the online task, held at 15 of 17 minutes, make two completed.
  EXPECT_EQ(Progress(QUEST_COMPLETE_MISSION), 2);

  SkipDays(1);
  AwaitServices();
  EXPECT_EQ(Progress(QUEST_COMPLETE_MISSION), 0);
}

TEST_F(Tasks, TheDotSkipsTheHiddenTask) {
  Launch();
  ActionEvent::OnUpdateQuest(QUEST_RETRY_LEVEL, 3);
  EXPECT_FALSE(QuestManager::CompleteQuest());
  ActionEvent::OnUpdateQuest(QUEST_MOVE_BIRD, 360);
  EXPECT_TRUE(QuestManager::CompleteQuest());
  ActionEvent::OnClaim(QUEST_MOVE_BIRD);
  EXPECT_FALSE(QuestManager::CompleteQuest());
}

TEST_F(Tasks, AnOldOrDamagedListIsRebuilt) {
  // A missing update mark, unreadable text, and readable text with an empty list.
  const Action spoilers[] = {[] { Prefs::Delete(UPDATE_DAILY_QUEST_131); },
                             [] { Prefs::SetString(KEY_SAVE_DAILY_QUEST, "{broken"); },
                             [] { Prefs::SetString(KEY_SAVE_DAILY_QUEST, R"({"Quests":{}})"); }};
  Launch();
  for (const Action& spoil : spoilers) {
    ActionEvent::OnUpdateQuest(QUEST_MOVE_BIRD, 1);
    spoil();
    Launch();
    EXPECT_EQ(Progress(QUEST_MOVE_BIRD), 0);
  }
  for (const auto& [key, task] : QuestManager::userDataQuest.Quests) {
    const Quest* row = QuestManager::GetQuestBase(task.Name);
    ASSERT_TRUE(row) << key;
    // The 77 shows up only if the task's text has a place for its number.
    EXPECT_THAT(GameLanguage::Get(row->keyLocalized, 77), testing::HasSubstr("77"));
  }
}

}  // namespace
}  // namespace roost
