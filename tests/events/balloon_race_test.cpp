/*
 * Tests a win-streak race at three depths: its rules on plain records, its storage through
 * restarts, and its screens in whole game runs. A record holds the bird's height, the count of
 * milestones reached, the wins still pending and a counter of balloons, and a loss or a win is
 * worked out from these against a track of milestones. The rule tests use a small made-up track,
 * while the others use the real table. The game runs write a save, open the track over the home
 * screen and compare the coins with the claimed chests, also after a kill at each frame that
 * changed the disk.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <functional>

#include "data/hub/data_manager.h"
#include "data/player/player_data.h"
#include "economy/rewards/reward_gain.h"
#include "events/balloon_race/data_balloon_race_manager.h"
#include "events/balloon_race/dog_ballon_ctrol.h"
#include "events/balloon_race/just_claim_reward.h"
#include "events/balloon_race/popup_balloon_race.h"
#include "events/balloon_race/popup_fail_winstreak.h"
#include "events/balloon_race/skyward_controller.h"
#include "events/balloon_race/win_streak_slider.h"
#include "events/balloon_race/win_streak_so.h"
#include "events/events_fixture.h"
#include "framework/screens/manager.h"
#include "platform/core/format.h"
#include "platform/engine.h"
#include "platform/storage/prefs.h"
#include "support/kill_points.h"
#include "support/play.h"
#include "support/temp_folder.h"

namespace roost {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

/// Milestones at 1, 3 and 6, as the rules read them; the chests do not matter here.
WinStreakSO SmallTrack() { return {{{1, {}}, {3, {}}, {6, {}}}}; }

/// A running race at `value`, with `milestones` reached.
UserDataBalloonRace RaceAt(int value, int milestones, int pending = 0) {
  // The end lies two days ahead because an ended race ignores wins and losses. The milestone
  // argument is a count, not an index: on the small track a height of 4 has passed 1 and 3, so it
  // goes with 2. The balloon counter keeps its default of 2.
  UserDataBalloonRace race;
  race.CurrentValueWinStreak = value;
  race.MilestoneWinStreak = milestones;
  race.TempValueWinStreak = pending;
  race.EndTime = DateTime::Now().AddDays(2);
  return race;
}

TEST(BalloonRaceRules, LossesBetweenMilestonesPopBalloonsAndTheFourthFallsBack) {
  const WinStreakSO track = SmallTrack();
  UserDataBalloonRace race = RaceAt(4, 2);
  std::vector<int> counters;
  std::vector<bool> bursts;
  // From height 4 the counter goes 2, 1, 0, -1, with a balloon burst each time. At -1 the fall is
  // owed, and the fourth loss carries it out: the height returns to milestone 3, the counter to 2,
  // and nothing bursts.
  for (int loss = 0; loss < 4; ++loss) {
    race.UpdateTotalDieWinStreak(track);
    counters.push_back(race.TotalDieWinstreak);
    bursts.push_back(race.BreakBall);
  }
  EXPECT_THAT(counters, ElementsAre(1, 0, -1, 2));
  EXPECT_THAT(bursts, ElementsAre(true, true, true, false));
  EXPECT_EQ(race.CurrentValueWinStreak, 3);
}

TEST(BalloonRaceRules, ALossLandsPendingWinsFirstAndIsFreeOnAMilestoneOrAtTheTop) {
  const WinStreakSO track = SmallTrack();
  struct Case {
    const char* name;
    UserDataBalloonRace race;
    int value;
    int milestones;
    int counter;
  };
  // Pending wins are added before the loss is judged: 2 + 1 lands on milestone 3, so that loss is
  // free and the counter stays at 2. The cap on the height is 100 rather than the track's last
  // milestone, so 2 + 150 gives 100 even on a track that ends at 6.
  const Case cases[] = {
      {"a pending win reaches a milestone", RaceAt(2, 1, 1), 3, 2, 2},
      {"on a milestone", RaceAt(3, 2), 3, 2, 2},
      {"none reached yet", RaceAt(0, 0), 0, 0, 2},
      {"at the last milestone", RaceAt(6, 3), 6, 3, 2},
      {"pending wins stop at the top", RaceAt(2, 1, 150), 100, 3, 2},
      {"between milestones", RaceAt(4, 2), 4, 2, 1},
  };
  // Each case is copied, since the update changes the race.
  for (Case test : cases) {
    test.race.UpdateTotalDieWinStreak(track);
    EXPECT_EQ(test.race.CurrentValueWinStreak, test.value) << test.name;
    EXPECT_EQ(test.race.MilestoneWinStreak, test.milestones) << test.name;
    EXPECT_EQ(test.race.TotalDieWinstreak, test.counter) << test.name;
    // The pending wins are used up in each case, whether or not the loss cost a balloon.
    EXPECT_EQ(test.race.TempValueWinStreak, 0) << test.name;
  }
}

// The balloon that a loss costs is queued for the home icon as a reward of -1, and is owed like
// any other: it must not be read as a damaged record.
TEST(BalloonRaceLoss, IsQueuedForTheHomeIconWhereOtherNegativeRewardsAreDropped) {
  const RewardQueue<EventReward>& queue = RewardGain::EventRewardGainQueue;
  // The queue is shared by the whole process, so it is emptied before the test and again after it,
  // lest a leftover reward reach another test.
  queue.Assign({});
  queue.push_back({REWARDEVENT::Golden_Pass, -5});
  queue.push_back({REWARDEVENT::Baloon_Race, -1});
  // The right type is not enough: one loss costs one balloon, so -1 is kept and -7 is dropped.
  queue.push_back({REWARDEVENT::Baloon_Race, -7});
  const std::vector<EventReward> kept = queue.Items();
  ASSERT_EQ(kept.size(), 1U);
  EXPECT_EQ(kept.front().type, REWARDEVENT::Baloon_Race);
  EXPECT_EQ(kept.front().value, -1);
  queue.Assign({});
}

TEST(BalloonRaceRules, AWinAfterTheLastBalloonRestartsFromTheMilestoneAndAnEndedRaceIgnoresAll) {
  const WinStreakSO track = SmallTrack();
  UserDataBalloonRace race = RaceAt(5, 2);
  // A counter of -1 means that the fall is still owed. The win settles it first, taking the height
  // from 5 to 3 and the counter to 2, and only then becomes pending. It is not added to the
  // height, which would read 4.
  race.TotalDieWinstreak = -1;
  race.BreakBall = true;
  race.UpdateTempValueWinStreak(1, track);
  EXPECT_EQ(race.CurrentValueWinStreak, 3);
  EXPECT_EQ(race.TotalDieWinstreak, 2);
  EXPECT_EQ(race.TempValueWinStreak, 1);
  EXPECT_FALSE(race.BreakBall);

  race.EndTime = DateTime::Now().AddDays(-1);
  // Comparing the JSON text covers all the stored fields at once, so a change to one that is not
  // named here would show too.
  const std::string before = ToJson(race).ToString();
  race.UpdateTempValueWinStreak(1, track);
  race.UpdateTotalDieWinStreak(track);
  EXPECT_EQ(ToJson(race).ToString(), before);
}

using BalloonRace = EventsTest;

// Returns a reference to the live record, so each call sees the latest signal or restart. A copy
// kept across a Launch would go stale.
const UserDataBalloonRace& Race() { return DataBalloonRaceManager::UserDataBalloonRace; }

TEST_F(BalloonRace, AFirstRunWaitsForItsWindowAndARestartAfterItEndsStartsAfresh) {
  Launch();
  const int rows = WinStreakSO::Instance().Count();
  EXPECT_EQ(static_cast<int>(Race().DataReceivedReward.size()), rows);
  // With no window opened yet the end is the smallest date, which counts as over and is stored as
  // such.
  EXPECT_EQ(Race().EndTime, DateTime::MinValue());
  EXPECT_TRUE(Race().IsOverTime());
  EXPECT_THAT(Prefs::GetString(DataBalloonRaceManager::KEY_DATA_BALLOON),
              testing::HasSubstr(R"("EndTime":"0001-01-01T00:00:00")"));

  // The counters, the burst flag and the claims all differ from a fresh race here, so a field that
  // the restart failed to reset would show. The end has already passed, which is what makes Launch
  // begin a new race.
  Prefs::SetString(
      DataBalloonRaceManager::KEY_DATA_BALLOON,
      R"({"DataReceivedReward":{"0":true,"1":true,"2":true},"CurrentValueWinStreak":7,)"
      R"("TotalDieWinstreak":0,"MilestoneWinStreak":3,"BreakBall":true,)"
      R"("EndTime":"2025-03-04T00:00:00"})");
  Launch();
  EXPECT_EQ(Race().CurrentValueWinStreak, 0);
  EXPECT_EQ(Race().MilestoneWinStreak, 0);
  EXPECT_EQ(Race().TotalDieWinstreak, 2);
  EXPECT_FALSE(Race().BreakBall);
  EXPECT_FALSE(Race().IsClaimed(0));
  EXPECT_EQ(Race().EndTime, DateTime(2025, 3, 10));

  // The race still runs at the exact instant of its end and is over just after it.
  WallClock::Set(Race().EndTime);
  EXPECT_FALSE(Race().IsOverTime());
  WallClock::Shift(1);
  EXPECT_TRUE(Race().IsOverTime());
}

TEST_F(BalloonRace, ARecordThatWontParseIsKeptAsideAndGivesTheDefault) {
  // The samples fail in different ways: text for a number, a date that is none, a claim key that
  // is not a row number, JSON cut short, and a null, which parses but holds no record. Each must
  // give the state of a first run, whose end is the smallest date.
  for (const char* garbage : {R"({"CurrentValueWinStreak":"lots"})", R"({"EndTime":"someday"})",
                              R"({"DataReceivedReward":{"first":true}})", "[1, 2", "null"}) {
    Prefs::SetString(DataBalloonRaceManager::KEY_DATA_BALLOON, garbage);
    Launch();
    EXPECT_EQ(Race().CurrentValueWinStreak, 0) << garbage;
    EXPECT_EQ(Race().TotalDieWinstreak, 2) << garbage;
    EXPECT_EQ(Race().EndTime, DateTime::MinValue()) << garbage;
    EXPECT_FALSE(Race().IsClaimed(0)) << garbage;
  }
  EXPECT_THAT(Prefs::GetString("data_balloon.unreadable"), testing::Not(testing::IsEmpty()));
}

TEST_F(BalloonRace, ProgressCountsOnlyOnceTheRaceHasOpenedAndEveryChangeIsSaved) {
  Launch();
  // TimeEvent alone is not enough: the same signal is refused before SetTutUnlockSkyWard and
  // counted after it.
  DataBalloonRaceManager::TimeEvent();
  ActionEvent::OnUpdateTempValueWinStreak(1);
  EXPECT_EQ(Race().TempValueWinStreak, 0);

  DataManager::SetTutUnlockSkyWard();
  ActionEvent::OnUpdateTempValueWinStreak(1);
  ActionEvent::OnUpdateValueWinStreak(1);
  ActionEvent::OnUpdateMilestoneWinStreak();
  // The restart comes before the checks, so the values must have been saved by the signals
  // themselves. A height of 1 reaches the table's first milestone, so the count of 1 agrees with
  // it and needs no repair on loading.
  Launch();
  EXPECT_EQ(Race().TempValueWinStreak, 1);
  EXPECT_EQ(Race().CurrentValueWinStreak, 1);
  EXPECT_EQ(Race().MilestoneWinStreak, 1);
}

TEST(BalloonRaceRules, AStoredRecordThatNoPlayMadeIsReadAsTheNearestThatPlayCould) {
  const WinStreakSO track = SmallTrack();
  struct Case {
    const char* name;
    UserDataBalloonRace stored;
    int value;
    int milestones;
    int pending;
  };
  // The height decides and the milestone count follows it: 5 has passed 1 and 3, so the count
  // becomes 2, while 2 has passed only 1. Heights are held between 0 and 100, and negative pending
  // wins become 0.
  const Case cases[] = {
      {"past a milestone it never counted", RaceAt(5, 1, 2), 5, 2, 2},
      {"counting milestones above it", RaceAt(2, 3), 2, 1, 0},
      {"above the top", RaceAt(250, 1), 100, 3, 0},
      {"below the start, owing wins", RaceAt(-4, 1, -3), 0, 0, 0},
  };
  for (const Case& test : cases) {
    UserDataBalloonRace race = test.stored;
    // MakeSound returns true when it had to change the record.
    EXPECT_TRUE(race.MakeSound(track)) << test.name;
    EXPECT_EQ(race.CurrentValueWinStreak, test.value) << test.name;
    EXPECT_EQ(race.MilestoneWinStreak, test.milestones) << test.name;
    EXPECT_EQ(race.TempValueWinStreak, test.pending) << test.name;
  }
  UserDataBalloonRace burst = RaceAt(4, 2);
  // The counter has a floor of -1, the value that marks an owed fall.
  burst.TotalDieWinstreak = -7;
  EXPECT_TRUE(burst.MakeSound(track));
  EXPECT_EQ(burst.TotalDieWinstreak, -1);
  // Every record that play makes, on a milestone, between two, fallen or at the top, stays.
  for (UserDataBalloonRace race : {RaceAt(0, 0, 1), RaceAt(3, 2), RaceAt(4, 2, 9), RaceAt(6, 3)}) {
    // The lowest counter that play reaches is tried at each height, and false means that the
    // record was left as it was.
    race.TotalDieWinstreak = -1;
    EXPECT_FALSE(race.MakeSound(track)) << race.CurrentValueWinStreak;
  }
}

TEST(BalloonRaceTrack, TheTableClimbsFromOneToAHundredWithOneKindOfRewardEachInAChest) {
  const WinStreakSO& table = WinStreakSO::Instance();
  ASSERT_GE(table.Count(), 12);
  EXPECT_EQ(table.MileStoneOf(0), 1);
  // The last milestone equals the cap that the rules put on the height, so the end of the table
  // can be reached.
  EXPECT_EQ(table.MileStoneOf(table.Count() - 1), 100);
  for (int row = 1; row < table.Count(); ++row) {
    EXPECT_LT(table.MileStoneOf(row - 1), table.MileStoneOf(row)) << row;
  }
  const std::set<REWARDGAINTYPE> allowed = {
      REWARDGAINTYPE::Coins, REWARDGAINTYPE::Undo, REWARDGAINTYPE::RuleBreaker,
      REWARDGAINTYPE::Full_Branch, REWARDGAINTYPE::Infinity_Life};
  for (int row = 0; row < table.Count(); ++row) {
    std::set<REWARDGAINTYPE> seen;
    for (const RewardVipPass& reward : table.RewardsOf(row)) {
      EXPECT_TRUE(allowed.contains(reward.Type)) << row;
      // The insertion fails on a type already seen, so one chest cannot hold the same kind twice.
      EXPECT_TRUE(seen.insert(reward.Type).second) << row;
      EXPECT_GT(reward.Value, 0) << row;
    }
  }
  // Rows outside the table give 0 or an empty list, so a caller may ask one step beyond either
  // end.
  EXPECT_EQ(table.MileStoneOf(table.Count()), 0);
  EXPECT_TRUE(table.RewardsOf(-1).empty());
}

// A short row is placed last when there are two rows and in the middle when there are three: 4
// gives 3 and 1, while 7 gives 3, 1 and 3.
TEST(BalloonRaceCelebration, LaysOutRowsOfAtMostThreeWithTheShortOneInTheMiddle) {
  EXPECT_THAT(JustClaimReward::RowWidths(1), ElementsAre(1));
  EXPECT_THAT(JustClaimReward::RowWidths(2), ElementsAre(2));
  EXPECT_THAT(JustClaimReward::RowWidths(4), ElementsAre(3, 1));
  EXPECT_THAT(JustClaimReward::RowWidths(5), ElementsAre(3, 2));
  EXPECT_THAT(JustClaimReward::RowWidths(7), ElementsAre(3, 1, 3));
  EXPECT_TRUE(JustClaimReward::RowWidths(0).empty());
}

TEST(BalloonRaceFallPanel, CountsPendingWinsOnACopyAndStaysWithinTheTrack) {
  const WinStreakSO track = SmallTrack();
  struct Case {
    UserDataBalloonRace race;
    int left;
    int right;
    int bird;
  };
  // The stretch lies between the milestones around the bird once the pending wins are added: 1 + 3
  // gives 4, between 3 and 6. Below the first milestone it starts at 0. At the top it stays on the
  // last stretch, and the bird stops at the track's own end of 6, not at 100.
  const Case cases[] = {
      {RaceAt(4, 2), 3, 6, 4},
      {RaceAt(0, 0), 0, 1, 0},
      {RaceAt(1, 1, 3), 3, 6, 4},
      {RaceAt(6, 3, 200), 3, 6, 6},
  };
  for (const Case& test : cases) {
    const auto stretch = PopupFailWinstreak::StretchOf(test.race, track);
    EXPECT_EQ(stretch.left, test.left);
    EXPECT_EQ(stretch.right, test.right);
    EXPECT_EQ(stretch.bird, test.bird);
  }
  // The bar is the bird's share of the stretch: (4 - 3) / (6 - 3) = 1/3.
  EXPECT_FLOAT_EQ(PopupFailWinstreak::StretchOf(RaceAt(4, 2), track).bar, 1.F / 3);
}

TEST(BalloonRaceLoss, CostsABalloonBetweenMilestonesAndTheClimbWhenNoneIsLeft) {
  using Cost = UserDataBalloonRace::LossCost;
  const WinStreakSO track = SmallTrack();
  const auto withBalloons = [](UserDataBalloonRace race, int counter) {
    race.TotalDieWinstreak = counter;
    return race;
  };
  UserDataBalloonRace over = RaceAt(4, 2);
  over.EndTime = DateTime::Now().AddDays(-1);
  // CostOfALoss only foretells the cost and leaves the record alone. A counter of 0 already means
  // a fall, since the next loss takes it to -1. Pending wins count here too: 1 + 1 stops between
  // milestones and costs a balloon, while 2 + 1 lands on 3 and costs nothing. The ended race would
  // cost a balloon if it were still running.
  const std::pair<UserDataBalloonRace, Cost> cases[] = {
      {RaceAt(4, 2), Cost::Balloon},
      {withBalloons(RaceAt(4, 2), 1), Cost::Balloon},
      {withBalloons(RaceAt(4, 2), 0), Cost::Fall},
      {withBalloons(RaceAt(5, 2), -1), Cost::Fall},
      {RaceAt(1, 1, 1), Cost::Balloon},
      {RaceAt(3, 2), Cost::None},
      {RaceAt(2, 1, 1), Cost::None},
      {RaceAt(0, 0), Cost::None},
      {RaceAt(6, 3), Cost::None},
      {over, Cost::None},
  };
  for (const auto& [race, cost] : cases) {
    EXPECT_EQ(race.CostOfALoss(track), cost)
        << race.CurrentValueWinStreak << " with " << race.TotalDieWinstreak;
  }
}

/// The race opened, the first milestone reached and its chest of 50 coins unclaimed.
constexpr char kFirstMilestone[] =
    "pref save_tutorial {\"isUnlockSkyWard\":true}\n"
    " pref data_balloon {\"CurrentValueWinStreak\":1,\"MilestoneWinStreak\":1,"
    "\"EndTime\":\"2025-03-08T00:00:00\"}\n"
    " pref highest_level 9\n pref KEY_TUTORIAL_TASK 1\n pref TotalCoin 100\n"
    " until screen Home\n wait 3";

// A failed assertion here returns from this function only, so the caller's next lines still run.
void OpenTrack(Driver& game) {
  Manager::Add(SkywardController::SKYWARD_SCENE_NAME);
  ASSERT_TRUE(Play(game, "until screen Skyward\n wait 2"));
}

/// Opens the track from `save`, plays `taps` on it and keeps each frame that changed the disk, as a
/// kill would have left it, in `kills`. Returns how many restarts from those frames held `holds`.
int KillAtEveryFrame(const std::string& save, const char* taps,
                     const std::function<void(Driver&)>& holds) {
  const TempFolder data;
  const TempFolder kills;
  EXPECT_TRUE(InOwnRun([&] {
    Driver game({.data = data.Path()});
    ASSERT_TRUE(Play(game, save));
    OpenTrack(game);
    // The kill points are set up after the track has opened, so the kept frames belong to the taps
    // and not to the loading before them.
    KillPoints points(data.Path(), kills.Path());
    int frame = 0;
    // Taking the copy at the start of a frame catches what the previous one left on disk. The
    // growing number gives each copy a folder of its own.
    Engine::OnFrameStart().Subscribe([&] { points.Take(Format("{0}", frame++)); });
    ASSERT_TRUE(Play(game, taps));
  }));
  int kinds = 0;
  for (const fs::path& folder : fs::directory_iterator(kills.Path())) {
    ++kinds;
    // Each kept folder gets a run of its own, so no state in memory passes from one restart to the
    // next.
    EXPECT_TRUE(InOwnRun([&] {
      Driver game({.data = folder.string()});
      ASSERT_TRUE(Play(game, "until screen Home\n wait 1"));
      holds(game);
    })) << "killed at "
        << folder.filename();
  }
  return kinds;
}

TEST(BalloonRaceChest, PaysInTheFrameOfTheClaimAndNeverTwiceAfterAKillAtAnyFrame) {
  const int kinds =
      KillAtEveryFrame(kFirstMilestone,
                       "until button WinStreakSlider.OnClickRewradChest\n"
                       " press WinStreakSlider.OnClickRewradChest\n until popup JustClaimReward\n"
                       " wait 2\n expect pref TotalCoin 150",
                       [](Driver& game) {
                         // The mark and the coins must reach the disk together: 150 with the chest
                         // claimed or 100 without, and no mixture of the two.
                         const bool claimed = Race().IsClaimed(0);
                         EXPECT_EQ(PlayerData::TotalCoin.Get(), claimed ? 150 : 100);
                         OpenTrack(game);
                         PopupBalloonRace& track = *PopupBalloonRace::Find();
                         // The last slider belongs to row 0. Claiming it twice must end at 150
                         // from either state: an unclaimed chest pays its 50 once, and a claimed
                         // one pays nothing more.
                         track.ClaimChest(*track.Sliders().back());
                         track.ClaimChest(*track.Sliders().back());
                         game.RunFrame();
                         EXPECT_EQ(PlayerData::TotalCoin.Get(), 150);
                         EXPECT_TRUE(Race().IsClaimed(0));
                       });
  // At least two states on disk are required. With fewer, the restarts could not have covered both
  // sides of the claim, and the checks would prove little.
  EXPECT_GE(kinds, 2);
}

/// Three milestones reached, the second's chest claimed: 50 coins and then 200 with a hint wait.
std::string ThreeMilestones(int claimed) {
  // The doubled braces come out of Format as single ones, and {0} takes the claimed row, counted
  // from 0. With row 1 claimed, rows 0 and 2 wait, so collecting brings 100 + 50 + 200 = 350
  // coins.
  return Format(
      "pref save_tutorial {{\"isUnlockSkyWard\":true}}\n"
      " pref data_balloon {{\"CurrentValueWinStreak\":7,\"MilestoneWinStreak\":3,"
      "\"DataReceivedReward\":{{\"{0}\":true}},\"EndTime\":\"2025-03-08T00:00:00\"}}\n"
      " pref highest_level 9\n pref KEY_TUTORIAL_TASK 1\n pref TotalCoin 100\n"
      " pref hint_number 0\n until screen Home\n wait 3",
      claimed);
}

// The track must be open, as the popup found is used without a check. A panel that does not exist
// counts as not shown.
bool CollectAllShown() {
  const Node* panel = PopupBalloonRace::Find()->GetNode().Find("rewardComplete");
  return panel && panel->IsActive();
}

TEST(BalloonRaceCollectAll, OpensWithTwoChestsWaitingAndPaysEachOnceFromTheFirstMilestoneUp) {
  ASSERT_TRUE(InOwnRun([] {
    Driver game;
    ASSERT_TRUE(Play(game, ThreeMilestones(1)));
    std::vector<int> claims;
    // The listener notes the order of the claims, which must rise from the lowest row and leave
    // out the one claimed before.
    ActionEvent::OnClaimRewardWinStreak.Subscribe([&](int row) { claims.push_back(row); });
    OpenTrack(game);
    ASSERT_TRUE(CollectAllShown());
    PopupBalloonRace& track = *PopupBalloonRace::Find();
    track.RewardComplete();
    // The second call stands for a repeated press and must add neither a claim nor coins.
    track.RewardComplete();
    game.RunFrame();
    EXPECT_THAT(claims, ElementsAre(0, 2));
    EXPECT_EQ(PlayerData::TotalCoin.Get(), 350);
    EXPECT_EQ(PlayerData::HintNumber.Get(), 1);
    EXPECT_EQ(Race().WaitingChests(), 0);
    EXPECT_FALSE(CollectAllShown());
  }));
  ASSERT_TRUE(InOwnRun([] {
    Driver game;
    ASSERT_TRUE(Play(game, ThreeMilestones(2)));
    // Row 2 is claimed in the save and row 0 here, so just row 1 waits, too few for the panel. The
    // claim comes before the track opens, because the panel's state is checked on opening.
    ActionEvent::OnClaimRewardWinStreak(0);
    OpenTrack(game);
    EXPECT_FALSE(CollectAllShown());
  }));
}

TEST(BalloonRaceCollectAll, PaysEveryChestOrNoneWhereverAKillFalls) {
  const int kinds = KillAtEveryFrame(ThreeMilestones(1),
                                     "until button RewardCompletePanel.RewardComplete\n"
                                     " press RewardCompletePanel.RewardComplete\n"
                                     " until popup JustClaimReward\n wait 2\n"
                                     " expect pref TotalCoin 350",
                                     [](Driver&) {
                                       // Row 0 stands for the whole payment, and row 2 must agree
                                       // with it. Row 1 proves nothing, being claimed in the save.
                                       // A total of 150 or 300 would mean that only one of the two
                                       // chests was paid.
                                       const bool paid = Race().IsClaimed(0);
                                       EXPECT_EQ(Race().IsClaimed(2), paid);
                                       EXPECT_EQ(PlayerData::TotalCoin.Get(), paid ? 350 : 100);
                                       EXPECT_EQ(PlayerData::HintNumber.Get(), paid ? 1 : 0);
                                     });
  EXPECT_GE(kinds, 2);
}

// The bird takes off, but the record refuses each step while the race is locked.
TEST(BalloonRaceClimb, PendingWinsThatTheRecordRefusesEndTheClimbAtOnce) {
  const TempFolder data;
  ASSERT_TRUE(InOwnRun([&] {
    Driver game({.data = data.Path()});
    ASSERT_TRUE(
        Play(game,
             "pref data_balloon {\"CurrentValueWinStreak\":2,\"TempValueWinStreak\":3,"
             "\"MilestoneWinStreak\":1,\"EndTime\":\"2025-03-08T00:00:00\"}\n"
             " pref highest_level 9\n pref KEY_TUTORIAL_TASK 1\n until screen Home\n wait 1"));
    Manager::Add(SkywardController::SKYWARD_SCENE_NAME);
    // The longer wait leaves the bird time to take off and come to rest. The save has no unlock,
    // so the height and the 3 pending wins must stay, and the bird must be idle rather than
    // waiting for a step that is never granted.
    ASSERT_TRUE(Play(game, "until screen Skyward\n wait 4"));
    const PopupBalloonRace& track = *PopupBalloonRace::Find();
    EXPECT_FALSE(track.IsMoving());
    EXPECT_EQ(Race().CurrentValueWinStreak, 2);
    EXPECT_EQ(Race().TempValueWinStreak, 3);
    const DogBallonCtrol& bird = *track.GetNode().FindInChildren<DogBallonCtrol>();
    EXPECT_EQ(bird.CurrentState(), StateAnimSkyWard::IDLE);
  }));
}

// A record whose milestone lags behind the bird once sent it down and stalled the climb.
TEST(BalloonRaceClimb, PendingWinsOnARecordThatLagsBehindItsMilestonesClimbFromWhereTheBirdIs) {
  const TempFolder data;
  ASSERT_TRUE(InOwnRun([&] {
    Driver game({.data = data.Path()});
    ASSERT_TRUE(
        Play(game,
             "pref save_tutorial {\"isUnlockSkyWard\":true}\n"
             " pref data_balloon {\"CurrentValueWinStreak\":5,\"TempValueWinStreak\":2,"
             "\"MilestoneWinStreak\":1,\"EndTime\":\"2025-03-08T00:00:00\"}\n"
             " pref highest_level 9\n pref KEY_TUTORIAL_TASK 1\n until screen Home\n wait 1"));
    // The lagging count is repaired on loading, before the track opens: a height of 5 has passed
    // two milestones.
    EXPECT_EQ(Race().MilestoneWinStreak, 2);
    std::vector<int> heights;
    // Listening starts before the scene is added, so the starting height is noted as well. Only
    // changes are kept, which makes 5, 6, 7 proof that the bird rose one step per pending win and
    // did not drop first.
    Engine::OnFrameStart().Subscribe([&] {
      if (heights.empty() || heights.back() != Race().CurrentValueWinStreak) {
        heights.push_back(Race().CurrentValueWinStreak);
      }
    });
    Manager::Add(SkywardController::SKYWARD_SCENE_NAME);
    ASSERT_TRUE(Play(game, "until screen Skyward\n wait 8"));
    EXPECT_THAT(heights, ElementsAre(5, 6, 7));
    EXPECT_EQ(Race().TempValueWinStreak, 0);
    EXPECT_EQ(Race().MilestoneWinStreak, 3);
    EXPECT_FALSE(PopupBalloonRace::Find()->IsMoving());
  }));
}

}  // namespace
}  // namespace roost
