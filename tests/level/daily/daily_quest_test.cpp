/*
 * Checks the daily quests: how a day's three are drawn and renewed, how a timed quest runs out,
 * and how the end popup pays and falls silent. The tests set the stored count of completed quests
 * and then call SetCurrentQuest, which picks the quest that follows from it. Each test builds its
 * own Driver before it touches the singletons.
 */
#include <gmock/gmock.h>

#include "data/player/player_data.h"
#include "level/daily/daily_quest_manager.h"
#include "level/daily/popup_end_daily_quest.h"
#include "platform/audio/audio.h"
#include "support/play.h"

namespace roost {
namespace {

using namespace testing;

TEST(DailyQuest, ARecordThatMakesNoSenseIsDrawnAfreshAndMidnightRenewsTheDay) {
  Driver game;
  // Stored before the level loads, so the manager meets it on starting. Type 7 and the empty level
  // list must be replaced by types 0 to 2 in some order and three levels from 6 to 25.
  Prefs::SetString("QUEST_SAVED", R"({"QUEST_TYPE":[7],"QUEST_LEVEL":[]})");
  ASSERT_TRUE(Play(game, "level 6\n until board"));
  auto& quests = DailyQuestManager::Instance();
  EXPECT_THAT(quests.questData.QUEST_TYPE, UnorderedElementsAre(0, 1, 2));
  EXPECT_THAT(quests.questData.QUEST_LEVEL, AllOf(SizeIs(3), Each(AllOf(Ge(6), Lt(26)))));

  // Three completed is the whole day's set, so no quest is left for this level.
  DailyQuestManager::totalQuestCompleted.Set(3);
  quests.CheckDailyQuest();
  quests.SetCurrentQuest();
  EXPECT_FALSE(quests.isQuestLevel());

  // 86400 seconds is one full day, enough to cross midnight whatever the hour.
  ASSERT_TRUE(Play(game, "clock 86400"));
  quests.CheckDailyQuest();
  EXPECT_TRUE(DailyQuestManager::canAcceptDailyQuest());
  EXPECT_EQ(DailyQuestManager::nextDay.Get(), DateTime::Today().AddDays(1));
}

TEST(DailyQuest, ATimedQuestCountsInAndFailsAtZero) {
  Driver game;
  ASSERT_TRUE(Play(game, "level 4\n until board"));
  auto& quests = DailyQuestManager::Instance();
  // With no quest completed, the first entry is the current one; type 1 is the timed kind.
  quests.questData.QUEST_TYPE = {1, 0, 2};
  quests.SetCurrentQuest();
  quests.AcceptQuest();
  const ModeDailyQuest::Quest& quest = *quests.GetCurrentQuest();

  ASSERT_TRUE(Play(game, "wait 2.5\n expect text Ready\n wait 5.6"));
  // Of the 8.1 seconds waited, only two are taken off, because the clock does not run during the
  // count-in.
  EXPECT_EQ(quest.processValue, quest.startValue - 2);
  ASSERT_TRUE(Play(game, "until button PopupEndDailyQuest.Restart"));
  EXPECT_EQ(quest.GetQuestProcessDisplay(), "<sprite=13> 00:00");
  EXPECT_EQ(DailyQuestManager::totalQuestCompleted.Get(), 0);
}

TEST(DailyQuest, TheDaysLastQuestPaysOnce) {
  Driver game;
  ASSERT_TRUE(Play(game, "level 6\n until board"));
  const auto boosters = [] {
    return PlayerData::HintNumber.Get() + PlayerData::BranchNumber.Get();
  };
  const int before = boosters();
  // Two completed makes the current quest the last of three.
  DailyQuestManager::totalQuestCompleted.Set(2);
  DailyQuestManager::Instance().SetCurrentQuest();
  auto& popup = PopupEndDailyQuest::Instance();
  popup.Show(true);
  ASSERT_TRUE(Play(game, "until button PopupEndDailyQuest.OnNoThanksClick"));

  popup.OnNoThanksClick();
  const int paid = boosters();
  EXPECT_GT(paid, before);
  popup.OnNoThanksClick();
  EXPECT_EQ(boosters(), paid);
}

TEST(DailyQuest, ClosingTheEndPopupSilencesItsFireworks) {
  Driver game;
  ASSERT_TRUE(Play(game, "level 6\n until board"));
  DailyQuestManager::Instance().SetCurrentQuest();
  const auto fireworkHeard = [] { return Contains("SFX/firework"); };

  PopupEndDailyQuest::Instance().Show(true);
  ASSERT_TRUE(Play(game, "wait 3.5"));
  EXPECT_THAT(Audio::TakePlayed(), fireworkHeard());
  ASSERT_TRUE(Play(game, "press PopupEndDailyQuest.NextLevel\n wait 1"));

  auto& popup = PopupEndDailyQuest::Instance();
  popup.Show(true);
  ASSERT_TRUE(Play(game, "wait 1.5"));
  const Node& firework = *popup.GetNode().Find("delayFirework");
  EXPECT_TRUE(firework.IsActive());
  // Closes after 1.5 seconds, while the delayed firework is active. The first showing proved the
  // sound comes within 3.5 seconds, and this one is watched for 4.5 in all.
  popup.Close();
  ASSERT_TRUE(Play(game, "wait 3"));
  EXPECT_THAT(Audio::TakePlayed(), Not(fireworkHeard()));
  EXPECT_FALSE(firework.IsActive());
  EXPECT_FALSE(popup.GetNode().Find("winFirework")->IsActive());
  EXPECT_FALSE(Play(game, "press PopupEndDailyQuest.OnClickHome"));
  EXPECT_TRUE(Play(game, "press PopupEndDailyQuest.NextLevel"));
}

}  // namespace
}  // namespace roost
