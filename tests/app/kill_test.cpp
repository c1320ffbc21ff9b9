// Kills at every frame of the flows that spend and pay: each restart holds exactly what the player
// had before the flow or exactly what they had after it, never a part and never twice.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "data/config/const.h"
#include "data/config/game_config.h"
#include "data/player/player_data.h"
#include "economy/balances/owed_rewards.h"
#include "events/bird_race/data_bird_race_manager.h"
#include "events/counters/lucky_wheel_data_manager.h"
#include "home/collection/bird_skin_manager.h"
#include "platform/core/format.h"
#include "platform/engine.h"
#include "platform/storage/prefs.h"
#include "support/kill_points.h"
#include "support/play.h"
#include "support/temp_folder.h"

namespace roost {
namespace {

namespace fs = std::filesystem;

using Wheel = LuckyWheelDataManager;

// Counts the skins marked bought, summed over the birds in the saved data, so a skin granted by a
// spin shows up in Possessions as a number.
int OwnedSkins() {
  int owned = 0;
  for (const auto& [id, bird] : BirdSkinManager::userDataBirdSkin.data) {
    owned += static_cast<int>(std::ranges::count_if(bird.skinData, &SkinData::isBought));
  }
  // The sum is 0 when no bird has a bought skin. A skin granted twice under the same entry still
  // counts once, since this counts flags.
  return owned;
}

/// Whether the race's chest is opened, and the race left for a new one.
std::string RaceState() {
  // Reads the race's saved record rather than its popup, so it gives the same answer whatever is
  // on screen.
  const UserDataBirdRace& race = DataBirdRaceManager::UserDataBirdRace;
  // The three flags become words and the points stay a number, so a chest opened without the race
  // being left, or the reverse, gives a text of its own and cannot pass for either end of the
  // flow.
  return Format("chest {0}, {1}, home opens the {2}, {3} points",
                race.isCheckReward ? "opened" : "shut", race.isCheckClickPlay ? "entered" : "left",
                race.isShowPopup ? "start" : "board", race.DartsLevels);
}

/// Everything a paying flow may spend or grant, counting what is owed.
std::string Possessions() {
  // Adding what is owed keeps a total steady while a reward moves from debt to balance: 100 coins
  // with 40 owed and 140 coins with nothing owed both read 140.
  const auto owed = [](REWARDGAINTYPE type) { return OwedRewards::Total(type); };
  // Hints, undos and branches are read from their balances alone. The text has no line break,
  // which matters because the test reads it back as a single line.
  return Format(
      "{0} coins, {1} tickets, {2} hints, {3} undos, {4} branches, {5} stars, {6} shards, {7} "
      "tokens, {8} crowns, {9} candy; the wheel at streak {10} after {11} spins with {12} videos "
      "left; "
      "the race's {13}; {14} skins after {15} skin spins",
      PlayerData::TotalCoin.Get() + owed(REWARDGAINTYPE::Coins),
      PlayerData::AdTicket.Get() + owed(REWARDGAINTYPE::AdTicket), PlayerData::HintNumber.Get(),
      PlayerData::RedoNumber.Get(), PlayerData::BranchNumber.Get(),
      PlayerData::Stars.Get() + owed(REWARDGAINTYPE::Star),
      Prefs::GetInt(Const::KEY_BIRD_SHARDS) + owed(REWARDGAINTYPE::Shard),
      PlayerData::ShardToken.Get() + owed(REWARDGAINTYPE::ShardToken),
      PlayerData::Crown.Get() + owed(REWARDGAINTYPE::SkinCrown),
      PlayerData::CandyChristMas.Get() + owed(REWARDGAINTYPE::Candy),
      Wheel::LuckyWheelCurrentAmount.Get(), Wheel::LuckyWheelCount.Get(),
      Wheel::LuckyWheelFreeDailyCount.Get(), RaceState(), OwnedSkins(),
      PlayerData::GachaSkinBirdFirstTime.Get());
}

/// Until the home screen's pay-out has credited whatever is queued.
constexpr char kSettleAtHome[] = "until screen Home\n wait 8";

// One row of the test: `prepare` and `arrive` lead up to the point where the "before" note is
// written, and the kills are taken from there through `pay`. A tap that spends must therefore
// stand in `pay`, or its cost would already be part of "before".
struct PaidFlow {
  const char* name;
  /// Prepares the save, before the first frame.
  void (*prepare)();
  /// From the start to the moment before the first tap that spends or pays.
  const char* arrive;
  /// The taps that spend and pay, up to the end of the flow's show.
  const char* pay;
};

// GoogleTest finds this by argument-dependent lookup and names the row in its messages instead of
// dumping the struct's bytes.
void PrintTo(const PaidFlow& flow, std::ostream* out) { *out << flow.name; }

// Every row has to change the text that Possessions builds, as the test stops at a flow whose
// "before" and "after" are equal. A flow that pays something new needs that thing added there
// first.
const PaidFlow kPaidFlows[] = {
    {"BirdRaceClaim",
     [] {
       // The record is written as raw JSON straight into the save, with the race entered and its
       // points at 9.
       Prefs::SetString(DataBirdRaceManager::BIRD_RACE,
                        R"({"DartsLevels":9,"ProcessSeyes":3,"isShowPopup":false,)"
                        R"("isCheckClickPlay":true,"MyPlace":0,"_endTime":"2025-03-03T00:00:00"})");
       PlayerData::HighestLevel.Set(9);
     },
     "until screen Home\n wait 3\n open PopupClaimBirdRace\n"
     " until button PopupClaimBirdRace.OnOpenChest",
     "press PopupClaimBirdRace.OnOpenChest\n wait 4\n press PopupClaimBirdRace.Close"},
    {"LuckyWheelTicketSpin",
     [] {
       PlayerData::HighestLevel.Set(30);
       PlayerData::AdTicket.Set(2);
       Wheel::LuckyWheelCurrentAmount.Set(1);
     },
     "until screen Home\n open PopupLuckyWheel\n until button PopupLuckyWheel.Spin",
     "press PopupLuckyWheel.Spin\n until button PopupLuckyWheel.Claim\n"
     " press PopupLuckyWheel.Claim\n wait 2"},
    {"LuckyWheelEarnedSpin",
     [] {
       PlayerData::HighestLevel.Set(30);
       // Waits for the same Spin button as the ticket row, but gets there with a streak of 12 and
       // no tickets set.
       Wheel::LuckyWheelCurrentAmount.Set(12);
     },
     "until screen Home\n open PopupLuckyWheel\n until button PopupLuckyWheel.Spin",
     "press PopupLuckyWheel.Spin\n until button PopupLuckyWheel.Claim\n"
     " press PopupLuckyWheel.Claim\n wait 2"},
    {"LuckyWheelVideoSpin",
     [] {
       PlayerData::HighestLevel.Set(30);
       // The ticket row's streak without its tickets: here the flow waits for WatchToSpin, and the
       // placeholder advertisement has to be closed before the prize can be claimed.
       Wheel::LuckyWheelCurrentAmount.Set(1);
     },
     "until screen Home\n open PopupLuckyWheel\n until button PopupLuckyWheel.WatchToSpin",
     "press PopupLuckyWheel.WatchToSpin\n wait 4\n press PlaceholderAd.Close\n"
     " until button PopupLuckyWheel.Claim\n"
     " press PopupLuckyWheel.Claim\n wait 2"},
    {"CollectionFirstSpin",
     [] {
       PlayerData::HighestLevel.Set(6);
       GameConfig::MyBirdOpened.Set(true);
     },
     "until screen Home\n wait 3\n press ButtonHomeSystem.OnClickButton 1\n"
     " until button PopupProfile.GachaBirdSkin",
     "press PopupProfile.GachaBirdSkin\n until button PopupGachaOpenBirdSkin.Claim\n"
     " press PopupGachaOpenBirdSkin.Claim\n wait 1"},
    // The golden pass's purchase adds its row here.
};

class KillSlow : public testing::TestWithParam<PaidFlow> {};

// Plays the flow through once, copying the save as it goes, and then starts the game on each copy.
// Whatever copy a restart gets, it must settle at exactly the "before" or the "after" text.
TEST_P(KillSlow, AtAnyFrameLeavesTheFlowWholeOrUndone) {
  const PaidFlow& flow = GetParam();
  const TempFolder data;
  const TempFolder kills;
  const TempFolder notes;
  ASSERT_TRUE(InOwnRun([&] {
    Driver game({.data = data.Path()});
    PlayerData::IsTutorialTaskShown.Set(true);
    flow.prepare();
    ASSERT_TRUE(Play(game, flow.arrive));
    // The temporary stream closes at the end of the statement, so the note is complete on disk
    // before the run goes on. Files carry the results out of the run.
    std::ofstream(notes.File("before")) << Possessions();
    KillPoints points(data.Path(), kills.Path());
    // Taken ahead of the first tap, so there is a copy from which the flow has to end undone.
    points.Take("before");
    int frame = 0;
    // Copies are named by a count from 0 that starts with the payment. The callback refers to
    // `points` and `frame`, so both have to live as long as frames are run.
    Engine::OnFrameStart().Subscribe([&] { points.Take(Format("{0}", frame++)); });
    ASSERT_TRUE(Play(game, flow.pay));
    // The restarts below settle for the same time, so "after" is noted in the state they are
    // expected to reach, with the queue paid out.
    ASSERT_TRUE(Play(game, kSettleAtHome));
    std::ofstream(notes.File("after")) << Possessions();
  }));
  std::string before;
  std::string after;
  std::getline(std::ifstream(notes.File("before")), before);
  std::getline(std::ifstream(notes.File("after")), after);
  // With equal notes the comparison below would hold for a flow that did nothing, so the test
  // stops here.
  ASSERT_NE(before, after) << "the flow paid nothing";

  for (const fs::path& folder : fs::directory_iterator(kills.Path())) {
    // Each copy gets a run of its own and is played on in place, which is fine because no copy is
    // used twice.
    EXPECT_TRUE(InOwnRun([&] {
      Driver game({.data = folder});
      ASSERT_TRUE(Play(game, kSettleAtHome));
      const std::string now = Possessions();
      // Whole texts are compared, so a ticket spent without its prize, or a prize credited twice,
      // matches neither.
      EXPECT_TRUE(now == before || now == after)
          << "now " << now << "\nbefore " << before << "\nafter " << after;
      // Leaves an empty marker file named after the outcome. Further restarts with the same
      // outcome just write it again, and the checks after the loop look for both names.
      std::ofstream(notes.File("ended " + (now == before ? std::string("undone") : "whole")));
    })) << "killed at frame "
        << folder.filename();
  }
  // Kills on both sides of the payment were tried.
  EXPECT_TRUE(fs::exists(notes.File("ended undone")));
  EXPECT_TRUE(fs::exists(notes.File("ended whole")));
}

// The row's name becomes part of the test's name, so it has to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Flow, KillSlow, testing::ValuesIn(kPaidFlows),
                         [](const auto& each) { return std::string(each.param.name); });

}  // namespace
}  // namespace roost
