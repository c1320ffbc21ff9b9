/*
 * Drives the achievement counters through the ActionEvent signals that play sends, then reads the
 * results back from the player's record. Launch starts the feature again over the stored
 * preferences, so a check made after it sees what was saved. Progress is the tests' common way to
 * read a counter, and expected tiers are worked out from each row's Base, Scale and Max.
 */
#include "data/language/game_language.h"
#include "events/achievements/achiviement_manager.h"
#include "events/achievements/game_timer.h"
#include "events/events_fixture.h"
#include "home/collection/profile_data_so.h"
#include "platform/engine.h"
#include "platform/storage/prefs.h"

namespace roost {
namespace {

using Achievements = EventsTest;
using namespace Const;

// Indexing creates a missing entry, as the add helper further down relies on, so a misspelt name
// is not reported here.
int Progress(const std::string& name) {
  return AchiviementManager::userDataAchiviement.Achievements[name].ProcessMin;
}

TEST_F(Achievements, EveryRowCanBeFinishedAndEveryBirdHasItsTwo) {
  Launch();
  for (const Achiviement& row : AchivementData::Instance().Achievements) {
    // Tiers climb from Base in steps of Scale, so a remainder would make the last step jump over
    // Max.
    EXPECT_EQ((row.Max - row.Base) % row.Scale, 0) << row.Name;
    // 77 is only a probe: finding it in the text proves that the translation has a place for the
    // target.
    EXPECT_THAT(GameLanguage::Get(row.quest_localized, 77), testing::HasSubstr("77"));
    EXPECT_NE(GameLanguage::Get(row.name_localized), row.name_localized);
  }
  for (const ProfileData& bird : ProfileDataSO::Instance().profileData) {
    ActionEvent::OnUpdateAchiviementWithMoveBird(bird.name, 2);
    ActionEvent::OnUpdateAchiviementWithBirdComplete(bird.name, 1);
    EXPECT_EQ(Progress(bird.name + " Passing Branches"), 2);
    EXPECT_EQ(Progress(bird.name + " United"), 1);
  }
}

TEST_F(Achievements, TiersRiseToTheCeiling) {
  Launch();
  const Achiviement& row = *AchiviementManager::GetAchievementBase(Consistency_is_Key);
  int banners = 0;
  ActionEvent::OnGetUnlockAchievement.Subscribe(&spy, [&](const Achiviement&) { ++banners; });
  // This progress must stay unseen: the loop's first check expects nothing waiting, and the final
  // banner count leaves no room for it.
  ActionEvent::OnUpdateAchiviement(Try_Hard, 1000);
  // One banner is due per tier: with Base 5, Scale 5 and Max 15, the targets 5, 10 and 15 give (15
  // - 5) / 5 + 1 = 3.
  for (int target = row.Base; target <= row.Max; target += row.Scale) {
    EXPECT_FALSE(AchiviementManager::CompleteAchievement());
    // The signal adds to the counter, so only the distance to the target is sent.
    ActionEvent::OnUpdateAchiviement(row.Name, target - Progress(row.Name));
    EXPECT_TRUE(AchiviementManager::CompleteAchievement());
    ActionEvent::OnUpdateValueBase(row.Name);
  }
  // Past the ceiling, neither more progress, a repeated completion nor a restart may raise the
  // counter or show another banner.
  ActionEvent::OnUpdateAchiviement(row.Name, 1);
  ActionEvent::OnCompleteAchiviement(row.Name, true);
  Launch();
  EXPECT_EQ(banners, (row.Max - row.Base) / row.Scale + 1);
  EXPECT_EQ(Progress(row.Name), row.Max);
  EXPECT_FALSE(AchiviementManager::CompleteAchievement());
}

TEST_F(Achievements, TheMovesOfAFrameAreStoredOnceWithThatFrame) {
  Launch();
  const ProfileData& bird = ProfileDataSO::Instance().profileData.front();
  // Taken after Launch, so that anything stored at the start is not mistaken for the moves.
  const std::string stored = Prefs::Describe(KEY_SAVE_ACHIVIEMENT);
  for (int move = 0; move < 3; ++move) ActionEvent::OnUpdateAchiviementWithMoveBird(bird.name, 1);
  EXPECT_EQ(Prefs::Describe(KEY_SAVE_ACHIVIEMENT), stored);
  Engine::RunFrame(0.02);
  EXPECT_NE(Prefs::Describe(KEY_SAVE_ACHIVIEMENT), stored);
  Launch();
  EXPECT_EQ(Progress(bird.name + " Passing Branches"), 3);
}

TEST(UserDataAchiviement, TheDotLooksPastHiddenOnesAndTheWidgetTakesTheNearest) {
  UserDataAchiviement record;
  const auto add = [&](const char* name, int progress, int target) {
    Achiviement& entry = record.Achievements[name];
    std::tie(entry.Name, entry.ProcessMin, entry.Base) = std::tuple(name, progress, target);
  };
  // The finished Un_Box entry comes first, and "waiting" is the one that lights the dot.
  // "untouched" lacks only 2 but has no progress, so "near", at 40 of 50, wins although it lacks
  // 10.
  add(Un_Box, 5, 5);
  add("far", 0, 100);
  add("untouched", 0, 2);
  add("near", 40, 50);
  add("waiting", 5, 5);
  EXPECT_TRUE(record.CompleteAchievement());
  EXPECT_EQ(record.GetNearestAchievement()->Name, "near");
}

TEST_F(Achievements, ASkippedDayBreaksTheRowButNotTheLogins) {
  // Two starts a day must count as one login. SkipDays(1) leads to the very next day, while
  // SkipDays(2) leaves a day out and resets the row.
  for (int day = 1; day <= 2; ++day) {
    for (int start = 0; start < 2; ++start) {
      Launch();
      PlayMinutes(15.5);
    }
    EXPECT_EQ(Progress(Login), day);
    EXPECT_EQ(Progress(Consistency_is_Key), day);
    SkipDays(day);
  }
  Launch();
  EXPECT_EQ(Progress(Login), 3);
  EXPECT_EQ(Progress(Consistency_is_Key), 0);
  // Four sessions of 15.5 minutes make 62, but 60 is expected: each adds its 15 whole minutes and
  // the halves are not carried over.
  EXPECT_EQ(Progress(Addicted), 60);
}

TEST_F(Achievements, TheSpeedWindowRunsFromTheFirstMove) {
  const GameTimer& timer = Node::Create("timer").Add<GameTimer>();
  // A minute passes before the first move and must not count. The second move comes at 28 seconds,
  // inside the window. At 31 seconds the window is closed, though only 3 have passed since the
  // second move, so later moves do not restart it.
  PlayMinutes(1);
  ActionEvent::OnUpdateAchiviementFastAndFurious();
  PlayMinutes(28.0 / 60);
  ActionEvent::OnUpdateAchiviementFastAndFurious();
  EXPECT_TRUE(timer.ConditionTimer());
  PlayMinutes(3.0 / 60);
  EXPECT_FALSE(timer.ConditionTimer());
}

}  // namespace
}  // namespace roost
