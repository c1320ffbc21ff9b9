/*
 * Checks the monthly pass from its stored record up to its screens: stages, eggs, the free and VIP
 * claims, the final chest and the change to the next pass. The record tests write JSON to Prefs,
 * call Launch to load it, send ActionEvent calls and read the result through Pass(), so stored
 * text and live state are both covered. The screen tests drive a whole game by script in a run of
 * their own. The slow tests record the save folder frame by frame while rewards are paid, then
 * restart from each copy and compare balances with the claim marks.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <set>

#include "data/hub/data_manager.h"
#include "data/player/player_data.h"
#include "economy/balances/live.h"
#include "economy/balances/owed_rewards.h"
#include "events/events_fixture.h"
#include "events/golden_pass/golden_pass_controller.h"
#include "events/golden_pass/golden_pass_data_manager.h"
#include "events/golden_pass/icon_gp.h"
#include "events/golden_pass/pass_item.h"
#include "events/golden_pass/popup_active_golden_pass.h"
#include "events/golden_pass/popup_vip_pass.h"
#include "events/golden_pass/reward_pass.h"
#include "events/golden_pass/vip_pass_data_so.h"
#include "framework/screens/manager.h"
#include "online/profile/profile_player_manager.h"
#include "platform/animation/rig.h"
#include "platform/core/format.h"
#include "platform/core/json.h"
#include "platform/engine.h"
#include "platform/scene/stage.h"
#include "platform/storage/prefs.h"
#include "platform/ui/scroll_view.h"
#include "support/kill_points.h"
#include "support/play.h"
#include "support/temp_folder.h"

namespace roost {
namespace {

namespace fs = std::filesystem;

using GoldenPass = EventsTest;

UserDataGoldenPass& Pass() { return GoldenPassDataManager::UserDataGoldenPass; }
const VipPassDataSO& Table() { return VipPassDataSO::Instance(); }
// Stages are counted from 0, so a table of 30 rows would have 29 as its last stage; it is also the
// highest value ProcessCurrentPass reaches.
int LastTier() { return Table().RowCount() - 1; }
int LastEgg() { return Table().ProcessVipassesData.back().Egg; }

/// A pass in the stored form, with `members` in place of the defaults.
std::string StoredPass(const std::string& members) {
  // The opening text has no closing brace, so the members can follow it. With "EggNumber":4 the
  // result is {"isStarted":true,"EndTime":"2025-04-01T00:00:00","EggNumber":4}; empty members add
  // no comma, which keeps the JSON valid.
  return R"({"isStarted":true,"EndTime":"2025-04-01T00:00:00")" +
         (members.empty() ? "" : "," + members) + "}";
}

TEST_F(GoldenPass, ANewPassHasEveryStageUnclaimedAndEndsWithTheMonth) {
  Launch();
  EXPECT_EQ(Pass().ProcessCurrentPass, 1);
  EXPECT_FALSE(Pass().isStarted);
  EXPECT_EQ(Pass().EndTime, DateTime(2025, 4, 1));
  ASSERT_EQ(static_cast<int>(Pass().Datas.size()), Table().RowCount());
  const Json stored = Json::Parse(Prefs::GetString(GoldenPassDataManager::KEY_GOLDEN_PASS_DATA));
  // The stored text is read here, not the live object, so this also shows that Launch saved the
  // new pass. Each stage is a pair, free claim first and VIP claim second.
  EXPECT_EQ(stored["Datas"]["0"].ToString(), "[false,false]");
  EXPECT_EQ(stored["EndTime"].ToString(), R"("2025-04-01T00:00:00")");
}

TEST(GoldenPassClock, EndsAtMidnightOnTheFirstOfTheNextMonth) {
  // The cases cover a long month before a short one, the change of year, a leap day, and the first
  // of a month at midnight, which gives the next month's start and not the same instant.
  const std::pair<DateTime, DateTime> cases[] = {
      {{2025, 1, 31, 23, 59}, {2025, 2, 1}},
      {{2025, 12, 15, 8}, {2026, 1, 1}},
      {{2024, 2, 29, 12}, {2024, 3, 1}},
      {{2025, 3, 1}, {2025, 4, 1}},
  };
  for (const auto& [now, end] : cases) EXPECT_EQ(FirstOfNextMonth(now), end) << now.ToString();
}

TEST_F(GoldenPass, EndsJustAfterItsInstant) {
  Launch();
  WallClock::Set(Pass().EndTime);
  // The comparison is strict: at the end instant the pass still runs, and one second later it is
  // over.
  EXPECT_FALSE(GoldenPassDataManager::IsOverTime());
  WallClock::Shift(1);
  EXPECT_TRUE(GoldenPassDataManager::IsOverTime());
}

TEST_F(GoldenPass, EveryChangeIsStoredAndEggsCountOnlyOnceStarted) {
  Launch();
  // Sent before the pass has started, so these three eggs are dropped; only the three sent after
  // the start show up as EggNumber below.
  ActionEvent::OnUpdateEggNumber(3);
  EXPECT_EQ(Pass().EggNumber, 0);
  ActionEvent::OnStartGoldenPass();
  ActionEvent::OnUpdateEggNumber(3);
  ActionEvent::OnUpdateProcessEggCurrent(2);
  ActionEvent::OnClaimRewardGoldenPass(0, GoldenPassType::Vip);
  ActionEvent::OnActiveVip();
  // Loads the record again from Prefs, so the checks after it see what the events stored and not
  // what was left in memory.
  Launch();
  EXPECT_TRUE(Pass().isStarted);
  EXPECT_EQ(Pass().EggNumber, 3);
  EXPECT_EQ(Pass().ProcessEggCurrent, 2);
  EXPECT_TRUE(Pass().isActiveVip);
  EXPECT_EQ(Pass().GetDatas(0), (std::array<bool, 2>{false, true}));

  ActionEvent::OnResetProcessEggCurrent();
  // The argument is a step, not a target stage: 1 + 1 gives 2.
  ActionEvent::OnUpdateProcessCurrentPass(1);
  Launch();
  EXPECT_EQ(Pass().ProcessEggCurrent, 0);
  EXPECT_EQ(Pass().ProcessCurrentPass, 2);
}

TEST_F(GoldenPass, TheLastStageIsNeverPassedAndCompletesWithItsEggs) {
  Prefs::SetString(GoldenPassDataManager::KEY_GOLDEN_PASS_DATA,
                   StoredPass(Format(R"("ProcessCurrentPass":{0})", LastTier())));
  Launch();
  ActionEvent::OnUpdateProcessCurrentPass(1);
  EXPECT_EQ(Pass().ProcessCurrentPass, LastTier());
  EXPECT_FALSE(GoldenPassDataManager::IsMaxProcessPass());
  // LastTier() is the current stage both before and after its eggs are in. The fill is what
  // completes the pass, and ProcessCurrent() then reports one more than the last index, which puts
  // the last stage among the passed ones.
  ActionEvent::OnUpdateProcessEggCurrent(LastEgg());
  EXPECT_TRUE(GoldenPassDataManager::IsMaxProcessPass());
  EXPECT_EQ(GoldenPassDataManager::ProcessCurrent(), LastTier() + 1);
  EXPECT_FALSE(GoldenPassDataManager::IsUnlockFullPass());
  EXPECT_FALSE(GoldenPassDataManager::IsChestDue());
  ActionEvent::OnActiveVip();
  EXPECT_TRUE(GoldenPassDataManager::IsChestDue());
}

TEST_F(GoldenPass, TheFinalChestNeedsTheLastStageFilledNotMerelyReached) {
  Prefs::SetString(
      GoldenPassDataManager::KEY_GOLDEN_PASS_DATA,
      StoredPass(Format(R"("isActiveVip":true,"ProcessCurrentPass":{0})", LastTier())));
  Launch();
  // The VIP track and arrival at the last stage are enough for the full pass to be unlocked, while
  // the chest also waits for LastEgg() eggs, of which there are none here.
  EXPECT_TRUE(GoldenPassDataManager::IsUnlockFullPass());
  EXPECT_FALSE(GoldenPassDataManager::IsChestDue());
}

TEST_F(GoldenPass, AnUnreadableRecordOrDateGivesANewPassAndAMissingStageReadsUnclaimed) {
  for (const char* text : {R"({"EggNumber": 9, "EndTime": "someday"})", "{not json"}) {
    Prefs::SetString(GoldenPassDataManager::KEY_GOLDEN_PASS_DATA, text);
    Launch();
    // An unreadable date discards the whole record, so the valid 9 eggs go with it, and a second
    // key ending in ".unreadable" appears in Prefs.
    EXPECT_EQ(Pass().EggNumber, 0) << text;
    EXPECT_EQ(Pass().EndTime, DateTime(2025, 4, 1)) << text;
    EXPECT_TRUE(Prefs::Has("goden_pass_data.unreadable")) << text;
  }

  Prefs::SetString(
      GoldenPassDataManager::KEY_GOLDEN_PASS_DATA,
      StoredPass(R"("Datas":{"0":[true]},"ProcessCurrentPass":99,"ProcessEggCurrent":-4)"));
  Launch();
  // A record that parses is repaired value by value: the short [true] gets false for its VIP half,
  // absent stages are filled in, 99 is cut to the last stage and -4 is raised to 0.
  EXPECT_EQ(Pass().GetDatas(0), (std::array<bool, 2>{true, false}));
  EXPECT_EQ(Pass().GetDatas(1), (std::array<bool, 2>{false, false}));
  EXPECT_EQ(static_cast<int>(Pass().Datas.size()), Table().RowCount());
  EXPECT_EQ(Pass().ProcessCurrentPass, LastTier());
  EXPECT_EQ(Pass().ProcessEggCurrent, 0);
  EXPECT_EQ(Pass().GetDatas(Table().RowCount()), (std::array<bool, 2>{false, false}));
  ActionEvent::OnClaimRewardGoldenPass(0, GoldenPassType::Vip);
  EXPECT_EQ(Pass().GetDatas(0), (std::array<bool, 2>{true, true}));
}

// A started pass may hold reached stages that are not yet claimed: it stays past its end, until
// the player leaves its screen. One never started has none, and gives way at the start.
TEST_F(GoldenPass, AnEndedPassStaysWhileItWasStartedAndOneNeverStartedGivesWayAtOnce) {
  Prefs::SetString(GoldenPassDataManager::KEY_GOLDEN_PASS_DATA,
                   R"({"EggNumber":4,"EndTime":"2025-03-01T00:00:00"})");
  Launch();
  EXPECT_EQ(Pass().EggNumber, 0);
  EXPECT_EQ(Pass().EndTime, DateTime(2025, 4, 1));

  for (const char* vip : {"false", "true"}) {
    Prefs::SetString(
        GoldenPassDataManager::KEY_GOLDEN_PASS_DATA,
        Format(R"({{"isStarted":true,"isActiveVip":{0},"ProcessCurrentPass":{1},)"
               R"("ProcessEggCurrent":{2},"EggNumber":4,"EndTime":"2025-03-01T00:00:00"}})",
               vip, LastTier(), LastEgg()));
    Launch();
    // The check reports the end but does not replace a started pass, with or without VIP, as the
    // values below show.
    EXPECT_TRUE(GoldenPassDataManager::CheckOverTime()) << vip;
    EXPECT_TRUE(Pass().isStarted) << vip;
    EXPECT_EQ(Pass().ProcessCurrentPass, LastTier()) << vip;
    EXPECT_EQ(Pass().EggNumber, 4) << vip;
    EXPECT_EQ(Pass().EndTime, DateTime(2025, 3, 1)) << vip;
  }
  EXPECT_TRUE(GoldenPassDataManager::IsChestDue());
}

// A purchase that the store delivers after the pass has ended is kept for the pass that follows.
TEST_F(GoldenPass, AVipTrackPaidForAfterTheEndGoesToTheNextPass) {
  Launch();
  // One second past the end, because the end instant itself still belongs to the pass. The next
  // first of a month is then 1 May.
  WallClock::Set(Pass().EndTime.AddSeconds(1));
  ActionEvent::OnActiveVip();
  EXPECT_EQ(Pass().EndTime, DateTime(2025, 5, 1));
  EXPECT_TRUE(Pass().isActiveVip);
  EXPECT_FALSE(Prefs::Has(GoldenPassDataManager::KEY_VIP_OWED));

  // With a chest still owed, the track waits for the reset that the chest makes.
  Prefs::SetString(GoldenPassDataManager::KEY_GOLDEN_PASS_DATA,
                   Format(R"({"isActiveVip":true,"ProcessCurrentPass":{0},"ProcessEggCurrent":{1},)"
                          R"("EndTime":"2025-04-01T00:00:00"})",
                          LastTier(), LastEgg()));
  Launch();
  ActionEvent::OnActiveVip();
  // The purchase must not replace a pass whose chest is unpaid, so the old end date stays. The
  // reset then makes the new pass and gives it the waiting VIP track, but leaves it not started.
  EXPECT_EQ(Pass().EndTime, DateTime(2025, 4, 1));
  ActionEvent::OnResetDataGoldenPass();
  EXPECT_EQ(Pass().EndTime, DateTime(2025, 5, 1));
  EXPECT_TRUE(Pass().isActiveVip);
  EXPECT_FALSE(Pass().isStarted);
}

TEST_F(GoldenPass, TheIconsDotShowsAnUnclaimedRewardOfAReachedStage) {
  struct Case {
    const char* record;
    bool dot;
  };
  // Stage i is reached when i is below ProcessCurrentPass, which is 1 unless stored otherwise. The
  // third and fourth cases differ in that value alone: stage 1 is not reached at 1, and is reached
  // at 2. An unclaimed VIP cell counts only with isActiveVip, as the first two cases show.
  const Case cases[] = {
      {R"("Datas":{"0":[true,false]})", false},
      {R"("Datas":{"0":[true,false]},"isActiveVip":true)", true},
      {R"("Datas":{"0":[true,true],"1":[false,false]})", false},
      {R"("Datas":{"0":[true,true],"1":[false,false]},"ProcessCurrentPass":2)", true},
      {R"("Datas":{"0":[true,true],"1":[true,false]},"ProcessCurrentPass":2,"isActiveVip":true)",
       true},
  };
  for (const Case& test : cases) {
    Prefs::SetString(GoldenPassDataManager::KEY_GOLDEN_PASS_DATA, StoredPass(test.record));
    Launch();
    EXPECT_EQ(IconGP::HasRewardToClaim(), test.dot) << test.record;
  }
}

TEST(GoldenPassTable, KeepsToWhatThePassAndItsScreenExpect) {
  const VipPassDataSO& table = Table();
  ASSERT_GE(table.RowCount(), 2);
  // The kinds that cells may pay. The VIP cell of stage 0 is exempt below, as its value sets the
  // maximum of lives instead.
  const std::set<REWARDGAINTYPE> paid = {REWARDGAINTYPE::Coins, REWARDGAINTYPE::Undo,
                                         REWARDGAINTYPE::RuleBreaker, REWARDGAINTYPE::Full_Branch,
                                         REWARDGAINTYPE::Infinity_Life};
  int bags = 0;
  for (int i = 0; i < table.RowCount(); ++i) {
    const ProcessVipass& row = table.ProcessVipassesData[static_cast<std::size_t>(i)];
    EXPECT_EQ(row.Level, i);
    ASSERT_FALSE(row.RewardFree.empty()) << i;
    ASSERT_FALSE(row.RewardVip.empty()) << i;
    if (i > 0) EXPECT_GT(row.Egg, 0) << i;
    if (i > 0 && i < LastTier()) EXPECT_LT(row.Egg, LastEgg()) << i;
    if (i > 0 && row.RewardVip.size() > 1) ++bags;
    for (const RewardVipPass& reward : row.RewardFree) EXPECT_TRUE(paid.contains(reward.Type)) << i;
    for (const RewardVipPass& reward : row.RewardVip) {
      if (i > 0) EXPECT_TRUE(paid.contains(reward.Type)) << i;
    }
  }
  // The screen test below sees the bags of several VIP rewards dressed as bag6, bag5, bag4 in
  // turn; counting down from 6 leaves six numbers before 0.
  EXPECT_LE(bags, 6);
  EXPECT_GT(table.ProcessVipassesData.front().RewardVip.front().Value, 8);
  std::set<TAGLEVEL> tags;
  for (const RewardEgg& row : table.Rewards) EXPECT_TRUE(tags.insert(row.Type).second);
  // insert refuses a repeated tag, so the loop proves the tags distinct; the count then proves
  // there are as many as the values from 0 to NONE.
  EXPECT_EQ(tags.size(), static_cast<std::size_t>(TAGLEVEL::NONE) + 1);
}

/// A started pass whose first stage is reached, at level 9, where the home screen opens no offers.
constexpr char kPassAtStageTwo[] =
    "pref goden_pass_data {\"isStarted\":true,\"ProcessCurrentPass\":2,\"EndTime\":"
    "\"2025-04-01T00:00:00\"}\n pref highest_level 9\n pref KEY_TUTORIAL_TASK 1\n"
    " pref TotalCoin 100\n pref redo_number 0\n";

void OpenPass(Driver& game) {
  ASSERT_TRUE(Play(game, "until screen Home\n wait 3"));
  Manager::Add(GoldenPassController::kSceneName);
  ASSERT_TRUE(Play(game, "until screen GoldenPass\n wait 3"));
}

TEST(GoldenPassScreen, PoursWaitingEggsStageByStageAndDressesTheVipBagsInTurn) {
  ASSERT_TRUE(InOwnRun([] {
    Driver game;
    ASSERT_TRUE(Play(game,
                     "pref goden_pass_data {\"isStarted\":true,\"EggNumber\":5,\"EndTime\":"
                     "\"2025-04-01T00:00:00\"}\n pref highest_level 9\n pref KEY_TUTORIAL_TASK 1"));
    OpenPass(game);
    EXPECT_EQ(Pass().ProcessCurrentPass, 2);
    // The screen spends the 5 waiting eggs by itself on opening: EggOf(1) of them fill stage 1 and
    // the rest goes to stage 2. This expects stage 1 to cost at most 5 and the rest not to fill
    // stage 2.
    EXPECT_EQ(Pass().ProcessEggCurrent, 5 - Table().EggOf(1));
    EXPECT_EQ(Pass().EggNumber, 0);

    std::vector<std::string> skins;
    for (Rig* rig : Stage::Root().FindAll<Rig>()) {
      if (rig->GetNode().name == "bagAnim" && rig->GetNode().IsActive())
        skins.push_back(rig->Skin());
    }
    // Must stop the test when there are fewer than three, since begin() + 3 below would run past
    // the end.
    ASSERT_GE(skins.size(), 3U);
    EXPECT_THAT(std::vector(skins.begin(), skins.begin() + 3),
                testing::ElementsAre("bag6", "bag5", "bag4"));
  }));
}

TEST(GoldenPassScreen, OpensWithTheCurrentStageInTheMiddleOfTheList) {
  ASSERT_TRUE(InOwnRun([] {
    Driver game;
    ASSERT_TRUE(
        Play(game,
             "pref goden_pass_data {\"isStarted\":true,\"ProcessCurrentPass\":9,\"EndTime\":"
             "\"2025-04-01T00:00:00\"}\n pref highest_level 9\n pref KEY_TUTORIAL_TASK 1"));
    OpenPass(game);
    const PassItem* current = PopupVipPass::Find()->GetPassItem();
    ASSERT_NE(current, nullptr);
    const Node* list = current->GetNode().Parent();
    while (list && !list->Get<ScrollView>()) list = list->Parent();
    ASSERT_NE(list, nullptr);
    const Rect view = list->WorldRect();
    const float middle = current->GetNode().WorldRect().Center().y;
    // Allows a quarter of the view's height either way: in a view 800 high, the row's middle may
    // lie up to 200 from the centre.
    EXPECT_NEAR(middle, view.Center().y, (view.max.y - view.min.y) / 4);
  }));
}

TEST(GoldenPassScreen, EggsThatFillTheLastStageCompleteThePassAndLevelsBringNoMore) {
  ASSERT_TRUE(InOwnRun([] {
    Driver game;
    ASSERT_TRUE(
        Play(game, Format("pref goden_pass_data {\"isStarted\":true,\"ProcessCurrentPass\":{0},"
                          "\"ProcessEggCurrent\":{1},\"EggNumber\":3,\"EndTime\":"
                          "\"2025-04-01T00:00:00\"}\n pref highest_level 9\n"
                          " pref KEY_TUTORIAL_TASK 1\n pref save_tutorial "
                          "{\"isUnlockGoldenPass\":true}",
                          LastTier(), LastEgg() - 3)));
    OpenPass(game);
    EXPECT_TRUE(GoldenPassDataManager::IsMaxProcessPass());
    EXPECT_EQ(Pass().ProcessCurrentPass, LastTier());
    // The 3 waiting eggs brought the last stage from LastEgg() - 3 to LastEgg(). With the pass
    // complete, this event adds none, so EggNumber stays 0 and does not pile up.
    ActionEvent::OnGetRewardGoldenPass();
    EXPECT_EQ(Pass().EggNumber, 0);
  }));
}

std::vector<RewardPass*> Cells(GoldenPassType type) {
  std::vector<RewardPass*> cells;
  for (RewardPass* cell : Stage::Root().FindAll<RewardPass>()) {
    if (cell->Type() == type) cells.push_back(cell);
  }
  return cells;
}

TEST(GoldenPassScreen, TheFirstVipCellRaisesTheLivesAndUnlocksTheFrameAndATipClosesOnASecondTap) {
  ASSERT_TRUE(InOwnRun([] {
    Driver game;
    ASSERT_TRUE(Play(game,
                     "pref goden_pass_data {\"isStarted\":true,\"isActiveVip\":true,\"EndTime\":"
                     "\"2025-04-01T00:00:00\"}\n pref highest_level 9\n pref KEY_TUTORIAL_TASK 1"));
    OpenPass(game);
    const std::vector<RewardPass*> vip = Cells(GoldenPassType::Vip);
    ASSERT_FALSE(vip.empty());
    PopupVipPass& screen = *PopupVipPass::Find();
    const auto tipShown = [&] { return vip.front()->GetNode().Find("notiReward")->IsActiveSelf(); };
    screen.OnClickReward(*vip.front());
    EXPECT_TRUE(tipShown());
    screen.OnClickReward(*vip.front());
    EXPECT_FALSE(tipShown());

    const int coins = PlayerData::TotalCoin.Get();
    vip.front()->OnClickClaim();
    // The second claim comes before another frame has run, and must change nothing. The maximum of
    // lives equals the table's value, so the value replaces the old maximum and is not added to
    // it.
    vip.front()->OnClickClaim();
    EXPECT_EQ(DataManager::Live().MaxLive(),
              Table().ProcessVipassesData[0].RewardVip.front().Value);
    EXPECT_TRUE(ProfilePlayerManager::Instance().unlockedFrameData.active.at(0));
    EXPECT_EQ(PlayerData::TotalCoin.Get(), coins);
    EXPECT_EQ(Pass().GetDatas(0), (std::array<bool, 2>{false, true}));
  }));
}

/// Keeps each frame that changed the disk, as a kill would have left it, while `steps` run.
template <class Steps>
void RecordKills(const fs::path& data, const fs::path& kills, Steps steps) {
  struct Recorder {
    KillPoints points;
    int frame = 0;
  };
  // The frame subscription is still there after this function returns, so the callback shares
  // ownership of the recorder; plain locals would be gone by the next frame.
  auto recorder = std::make_shared<Recorder>(Recorder{KillPoints(data, kills)});
  Engine::OnFrameStart().Subscribe(
      [recorder] { recorder->points.Take(Format("{0}", recorder->frame++)); });
  steps();
  // The callers loop over these folders, and too few would let that loop pass with little or
  // nothing checked.
  EXPECT_GE(std::distance(fs::directory_iterator(kills), fs::directory_iterator()), 2);
}

// The stage's free cell holds one undo and its VIP cell coins: each is on record with its mark in
// one frame, and the track that the store sold arrives once, whenever the kill falls.
TEST(GoldenPassSlow, AKillAtAnyFrameOfAPurchaseOrAClaimLosesNothingAndPaysNothingTwice) {
  const TempFolder data;
  const TempFolder kills;
  const RewardVipPass free = Table().ProcessVipassesData[1].RewardFree.front();
  const RewardVipPass vip = Table().ProcessVipassesData[1].RewardVip.front();
  ASSERT_EQ(free.Type, REWARDGAINTYPE::Undo);
  ASSERT_EQ(vip.Type, REWARDGAINTYPE::Coins);
  // Expects the balances to follow from the marks alone: from 0 undos and 100 coins, each claimed
  // cell adds its value once. It fits a kill before, between or after the two claims, since a
  // cell's mark and its balance must be both old or both new.
  const auto claimPaid = [&] {
    const auto [freeClaimed, vipClaimed] = Pass().GetDatas(1);
    EXPECT_EQ(PlayerData::RedoNumber.Get(), freeClaimed ? free.Value : 0);
    EXPECT_EQ(PlayerData::TotalCoin.Get(), 100 + (vipClaimed ? vip.Value : 0));
    if (vipClaimed) EXPECT_TRUE(Pass().isActiveVip);
  };

  ASSERT_TRUE(InOwnRun([&] {
    Driver game({.data = data.Path()});
    ASSERT_TRUE(Play(game, kPassAtStageTwo));
    OpenPass(game);
    RecordKills(data.Path(), kills.Path(), [&] {
      ASSERT_TRUE(Play(game, R"(
        press PopupVipPass.OnClickActiveVip
        until button IAPPurchase.Purchase
        press IAPPurchase.Purchase
        until button LocalStore.Buy
        press LocalStore.Buy
        wait 3
        press RewardPass.OnClickClaim 2
        wait 2
        press RewardPass.OnClickClaim 2
        wait 2)"));
    });
    EXPECT_TRUE(Pass().isActiveVip);
    EXPECT_EQ(Pass().GetDatas(1), (std::array<bool, 2>{true, true}));
    claimPaid();
  }));

  for (const fs::path& folder : fs::directory_iterator(kills.Path())) {
    EXPECT_TRUE(InOwnRun([&] {
      Driver game({.data = folder});
      ASSERT_TRUE(Play(game, "until screen Home\n wait 4"));
      claimPaid();
    })) << "killed at frame "
        << folder.filename();
  }
}

TEST(GoldenPassSlow, TheFinalChestPaysOnceWhereverAKillFalls) {
  const TempFolder data;
  const TempFolder kills;
  const std::string endedFullPass = Format(
      "pref goden_pass_data {\"isStarted\":true,\"isActiveVip\":true,\"ProcessCurrentPass\":{0},"
      "\"ProcessEggCurrent\":{1},\"EndTime\":\"2025-03-01T00:00:00\"}\n pref highest_level 9\n"
      " pref KEY_TUTORIAL_TASK 1\n pref TotalCoin 100",
      LastTier(), LastEgg());
  ASSERT_TRUE(InOwnRun([&] {
    Driver game({.data = data.Path()});
    ASSERT_TRUE(
        Play(game, endedFullPass + "\n until screen Home\n wait 3\n open PopupActiveGoldenPass"));
    PopupActiveGoldenPass::Instance().Hide();
    ASSERT_TRUE(Play(game, "wait 1"));
    RecordKills(data.Path(), kills.Path(), [&] {
      // The popup was opened and hidden before recording, so the kills cover the confirmation, the
      // chest and the reset, not the launch.
      PopupActiveGoldenPass::Instance().Show(true);
      ASSERT_TRUE(Play(game, R"(
        until button PopupActiveGoldenPass.OnClickConfirm
        press PopupActiveGoldenPass.OnClickConfirm
        until button PopupChestGoldenPass.OnOpenChest
        press PopupChestGoldenPass.OnOpenChest
        until button PopupChestGoldenPass.Close
        press PopupChestGoldenPass.Close
        wait 4)"));
    });
    EXPECT_FALSE(GoldenPassDataManager::IsOverTime());
    // At this level the balance bar hides the coins' flight, and the next screen settles them.
    EXPECT_EQ(PlayerData::TotalCoin.Get() + OwedRewards::Total(REWARDGAINTYPE::Coins), 5100);
  }));

  for (const fs::path& folder : fs::directory_iterator(kills.Path())) {
    EXPECT_TRUE(InOwnRun([&] {
      Driver game({.data = folder});
      ASSERT_TRUE(Play(game, "until screen Home\n wait 4"));
      // The new pass is the sign that the chest was paid: 100 + 5000 is 5100. Otherwise the coins
      // are still 100 and the chest must still be due, so the reward is not lost.
      const bool replaced = !GoldenPassDataManager::IsOverTime();
      EXPECT_EQ(PlayerData::TotalCoin.Get(), replaced ? 5100 : 100);
      if (!replaced) EXPECT_TRUE(GoldenPassDataManager::IsChestDue());
    })) << "killed at frame "
        << folder.filename();
  }
}

/// A started pass at stage four, every cell unclaimed, that ends ten minutes into the run; at level
/// 25 the backend login lets the icon open it.
constexpr char kPassAboutToEnd[] =
    "pref goden_pass_data {\"isStarted\":true,\"ProcessCurrentPass\":4,\"EndTime\":"
    "\"2025-04-01T00:00:00\"}\n pref save_tutorial {\"isUnlockGoldenPass\":true,"
    "\"isUnlockBirdRace\":true}\n pref highest_level 25\n pref KEY_TUTORIAL_TASK 1\n"
    " pref KEY_MY_BIRD_OPENED 1\n until screen Home\n"
    " until popup PopupGiftAway\n press PopupGiftAway.GetFree\n until button IconGP.OnClick";

// Finds the row by its stage number, then its first free cell. The result is null if there is no
// such row or cell, which the caller checks before use.
RewardPass* FreeCellOf(int level) {
  for (PassItem* row : Stage::Root().FindAll<PassItem>()) {
    if (row->Level() != level) continue;
    for (RewardPass* cell : row->GetNode().FindAll<RewardPass>()) {
      if (cell->Type() == GoldenPassType::Free) return cell;
    }
  }
  return nullptr;
}

// After its end the icon opens the pass on its reached stages; the next month's pass replaces it
// only once the player has left its screen and confirmed the end. A kill before that keeps the old
// pass through the restart, claims and all; a kill after it keeps what was claimed.
TEST(GoldenPassSlow, AnEndedPassKeepsItsReachedStagesUntilItsScreenIsLeftWhereverAKillFalls) {
  const TempFolder data;
  const TempFolder kills;
  const RewardVipPass free = Table().ProcessVipassesData[1].RewardFree.front();
  ASSERT_EQ(free.Type, REWARDGAINTYPE::Undo);
  ASSERT_TRUE(InOwnRun([&] {
    Driver game({.data = data.Path(), .now = "2025-03-31T23:50:00"});
    ASSERT_TRUE(Play(game, kPassAboutToEnd));
    // The welcome gift brings undos of its own.
    PlayerData::RedoNumber.Set(0);
    // 900 seconds from 23:50 is 00:05 on 1 April, five minutes past the end. The screen opens on
    // the old pass, still at stage 4.
    ASSERT_TRUE(Play(game, "clock 900\n press IconGP.OnClick\n until screen GoldenPass\n wait 3"));
    EXPECT_TRUE(GoldenPassDataManager::IsOverTime());
    EXPECT_EQ(Pass().ProcessCurrentPass, 4);
    RewardPass* cell = FreeCellOf(1);
    ASSERT_NE(cell, nullptr);
    RecordKills(data.Path(), kills.Path(), [&] {
      cell->OnClickClaim();
      ASSERT_TRUE(Play(game, R"(
        wait 2
        press GoldenPassController.OnKeyBack
        until button PopupActiveGoldenPass.OnClickConfirm
        press PopupActiveGoldenPass.OnClickConfirm
        until button PopupStartGoldenPass.OnClickStart
        wait 1)"));
    });
    EXPECT_FALSE(GoldenPassDataManager::IsOverTime());
    EXPECT_FALSE(Pass().isStarted);
    EXPECT_EQ(PlayerData::RedoNumber.Get(), free.Value);
  }));

  for (const fs::path& folder : fs::directory_iterator(kills.Path())) {
    EXPECT_TRUE(InOwnRun([&] {
      // Starts at 00:05, where the recorded run's clock stood; at that run's first time, 23:50,
      // the old pass would not yet be over.
      Driver game({.data = folder, .now = "2025-04-01T00:05:00"});
      ASSERT_TRUE(Play(game, "until screen Home\n wait 2"));
      if (GoldenPassDataManager::IsOverTime()) {
        EXPECT_TRUE(Pass().isStarted);
        EXPECT_EQ(Pass().ProcessCurrentPass, 4);
        EXPECT_EQ(PlayerData::RedoNumber.Get(), Pass().GetDatas(1)[0] ? free.Value : 0);
      } else {
        // The claim comes before the screen is left in the recorded steps, so a replaced pass
        // means that the undos were already paid and must still be there.
        EXPECT_EQ(PlayerData::RedoNumber.Get(), free.Value);
      }
    })) << "killed at frame "
        << folder.filename();
  }
}

}  // namespace
}  // namespace roost
