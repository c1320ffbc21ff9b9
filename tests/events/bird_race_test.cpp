#include <climits>

#include "events/bird_race/data_bird_race_manager.h"
#include "events/bird_race/rank_bull_seye.h"
#include "events/bird_race/time_bird_race.h"
#include "events/events_fixture.h"
#include "events/icons/event_time.h"
#include "platform/storage/prefs.h"
#include "support/play.h"
#include "support/temp_folder.h"

namespace roost {
namespace {

using BirdRace = EventsTest;
using testing::ElementsAre;

const UserDataBirdRace& Race() { return DataBirdRaceManager::UserDataBirdRace; }

TEST_F(BirdRace, AFirstStartEndsNextMondayAndWinsClimbTheLadderThroughARestart) {
  Launch();
  EXPECT_EQ(Race()._endTime, DateTime(2025, 3, 10));
  EXPECT_EQ(Race().ProcessSeyes, 1);
  EXPECT_TRUE(Prefs::Has(DataBirdRaceManager::BIRD_RACE));

  ActionEvent::OnResetProcessBirdRace();
  std::vector<int> scores;
  for (int win = 0; win < 6; ++win) {
    ActionEvent::OnUpdateProcessSeye(1);
    scores.push_back(DataBirdRaceManager::GetCurrentStreak());
  }
  EXPECT_THAT(scores, ElementsAre(1, 2, 4, 6, 10, 10));
  Launch();
  EXPECT_EQ(Race().ProcessSeyes, 5);
  EXPECT_EQ(Race()._endTime, DateTime(2025, 3, 10));
}

TEST(BirdRaceClock, EndsAtTheNextMondaysMidnightAndNeverToday) {
  struct Case {
    DateTime now;
    DateTime end;
  };
  const Case cases[] = {
      {{2025, 3, 9, 23}, {2025, 3, 10}},  // Sunday
      {{2025, 3, 10}, {2025, 3, 17}},     // Monday
      {{2025, 3, 8, 12}, {2025, 3, 10}},  // Saturday
      {{2025, 3, 5, 10}, {2025, 3, 10}},  // Wednesday
  };
  for (const Case& test : cases) EXPECT_EQ(NextMonday(test.now), test.end) << test.now.ToString();
}

TEST(BirdRaceClock, TheSideCountdownRunsToSaturdayAndIsDoneOnOne) {
  EXPECT_EQ(TimeBirdRace::NextSaturday({2025, 3, 9, 8}), DateTime(2025, 3, 15));    // Sunday
  EXPECT_EQ(TimeBirdRace::NextSaturday({2025, 3, 14, 23}), DateTime(2025, 3, 15));  // Friday
  EXPECT_EQ(TimeBirdRace::NextSaturday({2025, 3, 15, 12}), DateTime(2025, 3, 15));  // Saturday
}

TEST_F(BirdRace, TheRaceEndsJustAfterItsInstantAndItsChestOpensOnce) {
  Launch();
  WallClock::Set(Race()._endTime);
  EXPECT_FALSE(Race().IsOverTime());
  WallClock::Shift(1);
  EXPECT_TRUE(Race().IsOverTime());
  EXPECT_TRUE(Race().GetCheckEnd());

  ActionEvent::OnSetCheckReward(true);
  EXPECT_FALSE(Race().GetCheckEnd());
  EXPECT_EQ(Race()._endTime, DateTime(2025, 3, 17));
  Launch();
  EXPECT_TRUE(Race().isCheckReward);
}

TEST_F(BirdRace, AnUnreadableRecordIsKeptAsideForAFreshRace) {
  Prefs::SetString(DataBirdRaceManager::BIRD_RACE, R"({"DartsLevels": 40, "_endTime": "someday"})");
  Launch();
  EXPECT_EQ(Race().DartsLevels, 0);
  EXPECT_EQ(Race()._endTime, DateTime(2025, 3, 10));
  EXPECT_THAT(Prefs::GetString("bird_race.unreadable"), testing::HasSubstr("someday"));
}

TEST_F(BirdRace, EveryPlaceOnTheBoardHasOneBandAndOneBag) {
  const std::pair<int, int> bags[] = {{0, 0},  {1, 1},  {2, 2},   {3, 3},  {9, 3},
                                      {10, 4}, {14, 4}, {15, 5},  {20, 6}, {24, 6},
                                      {25, 7}, {49, 7}, {50, -1}, {-1, -1}};
  for (const auto& [place, bag] : bags) EXPECT_EQ(BullSeyeDataSO::BagOf(place), bag) << place;

  const BullSeyeDataSO& table = BullSeyeDataSO::Instance();
  for (int place = 0; place < 50; ++place) {
    const BullSeyeData* band = table.BandOf(place);
    ASSERT_NE(band, nullptr) << place;
    EXPECT_LE(band->min, place + 1);
    EXPECT_FALSE(band->RewardBullSeye.empty());
  }
  EXPECT_EQ(table.BandOf(50), nullptr);
  EXPECT_EQ(table.BandOf(-1), nullptr);
  // A damaged save's place.
  EXPECT_EQ(table.BandOf(INT_MAX), nullptr);
  EXPECT_EQ(BullSeyeDataSO::BagOf(INT_MAX), -1);
  EXPECT_EQ(RankBullSeye::Own(INT_MAX, 0).Rating, INT_MAX);
}

// The race of the week before last, at first place, with its chest unopened.
constexpr char kEndedRace[] =
    R"(pref bird_race {"DartsLevels":9,"ProcessSeyes":3,"isShowPopup":false,"isCheckClickPlay":true,)"
    R"("MyPlace":0,"_endTime":"2025-03-03T00:00:00"})";

TEST(BirdRaceChest, PaysInTheFrameOfTheTapAndNeverAgainAfterAKill) {
  const TempFolder data;
  ASSERT_TRUE(InOwnRun([&] {
    Driver game({.data = data.Path()});
    ASSERT_TRUE(
        Play(game, std::string(kEndedRace) +
                       "\n pref highest_level 9\n pref KEY_TUTORIAL_TASK 1\n pref TotalCoin 100\n "
                       "until screen Home\n wait 3\n"
                       " open PopupClaimBirdRace\n until button PopupClaimBirdRace.OnOpenChest\n"
                       " press PopupClaimBirdRace.OnOpenChest"));
    game.RunFrame();
    KillRun();
  }));
  ASSERT_TRUE(InOwnRun([&] {
    Driver game({.data = data.Path()});
    ASSERT_TRUE(Play(game, "until screen Home\n expect pref TotalCoin 1600"));
    EXPECT_TRUE(DataBirdRaceManager::UserDataBirdRace.isCheckReward);
    EXPECT_EQ(DataBirdRaceManager::UserDataBirdRace.DartsLevels, 0);
    ASSERT_TRUE(
        Play(game,
             "open PopupClaimBirdRace\n until button PopupClaimBirdRace.OnOpenChest\n"
             " press PopupClaimBirdRace.OnOpenChest\n wait 3\n expect pref TotalCoin 1600"));
  }));
}

TEST(EventTime, CountsDownInDaysAboveADayAndEndsEmpty) {
  const TimeSpan dayAndHour = TimeSpan::FromHours(25);
  EXPECT_EQ(EventTime::Describe(dayAndHour, TimeEventType::Popup), "01d 01:00:00");
  EXPECT_EQ(EventTime::Describe(dayAndHour, TimeEventType::Icon), "01d 01h");
  const TimeSpan underAnHour = TimeSpan::FromSeconds(3599);
  EXPECT_EQ(EventTime::Describe(underAnHour, TimeEventType::Popup), "00:59:59");
  EXPECT_EQ(EventTime::Describe(underAnHour, TimeEventType::Icon), "00:59:59");
  EXPECT_EQ(EventTime::Describe(TimeSpan(), TimeEventType::Popup), "");
}

}  // namespace
}  // namespace roost
