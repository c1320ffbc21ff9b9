/*
 * Checks that a win is paid exactly once, whichever way the player leaves the popup and even if
 * the game is killed on the way. Coins are first owed in a queue and reach the balance later, at
 * home, so most tests read the queue and a few wait for the balance. Exits are often called
 * directly and repeatedly, which reaches the popup's own guard against double payment. The slow
 * test saves the game's data frame by frame, then starts a new game from each saved state.
 */
#include "level/win/popup_win.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <ostream>

#include "data/player/player_data.h"
#include "economy/balances/owed_rewards.h"
#include "economy/rewards/reward_gain.h"
#include "framework/global_setting.h"
#include "framework/screens/manager.h"
#include "level/win/win_bird.h"
#include "platform/core/format.h"
#include "platform/engine.h"
#include "support/kill_points.h"
#include "support/play.h"
#include "support/temp_folder.h"

namespace roost {
namespace {

namespace fs = std::filesystem;

/// Wins level 14, whose coins are owed from then on.
constexpr char kOpenWinPopup[] =
    "level 14\n until board\n solve\n until board\n solve\n until button PopupWin.NextLevel";

int QueuedCoins() {
  int coins = 0;
  // Other kinds of goods share the queue, so they are filtered out by type.
  for (const Debt& queued : RewardGain::RewardGainQueue.Items()) {
    if (queued.goods.type == REWARDGAINTYPE::Coins) coins += queued.goods.value;
  }
  return coins;
}

TEST(PopupWin, OnlyTheFirstExitPays) {
  Driver game;
  PlayerData::AdTicket.Set(2);
  ASSERT_TRUE(Play(game, kOpenWinPopup));

  PopupWin& win = PopupWin::Instance();
  win.UseAdTicket();
  win.UseAdTicket();
  win.OnClickHome();
  win.OnRewardReceived(2);

  // The ticket raises the win's 20 coins to 100. The second ticket, the way home and the late
  // video reward must add nothing, and only one of the two tickets may be spent.
  EXPECT_EQ(QueuedCoins(), 100);
  EXPECT_EQ(PlayerData::AdTicket.Get(), 1);
}

TEST(PopupWin, NextPaysWhatHomePaysAndOnlyOnce) {
  Driver game;
  ASSERT_TRUE(Play(game, kOpenWinPopup));
  PopupWin& win = PopupWin::Instance();
  win.NextLevel();
  win.NextLevel();
  win.OnClickHome();
  EXPECT_EQ(QueuedCoins(), 20);
}

TEST(PopupWin, ARefusedVideoOrTicketLeavesTheExitsWorking) {
  Driver game;
  ASSERT_TRUE(Play(game, kOpenWinPopup));
  ASSERT_TRUE(Play(game, "network off"));

  PopupWin& win = PopupWin::Instance();
  // Both fail without a network. Neither may mark the win as paid, or the player would be left on
  // a popup whose exits do nothing.
  win.WatchToGetBonus();
  win.UseAdTicket();
  EXPECT_EQ(QueuedCoins(), 20) << "what the win owes";

  win.OnClickHome();
  EXPECT_EQ(QueuedCoins(), 20);
}

TEST(PopupWin, AVideoDoublesTheCoinsThatWereWonButNotThoseBought) {
  Driver game;
  ASSERT_TRUE(Play(game, kOpenWinPopup));
  // Won coins count towards the doubling and a recorded purchase does not: 20 becomes 40, 30
  // becomes 60, and 500 stays.
  RewardGain::AddRewardCollect(LevelReward{REWARDGAINTYPE::Coins, 30});
  RewardGain::AddRewardCollect(OwedRewards::Record({REWARDGAINTYPE::Coins, 500}));
  PopupWin::Instance().OnClickDuplicateReward();
  // The short wait after closing reads the queue while the coins are still owed, before home pays
  // them out.
  ASSERT_TRUE(Play(game, "wait 8\n press PlaceholderAd.Close\n wait 0.1"));
  EXPECT_EQ(QueuedCoins(), 40 + 60 + 500);
  ASSERT_TRUE(Play(game, "until screen Home\n wait 5"));
  // The player began with 100 coins, so 700 at the end also shows that the queue was paid once.
  EXPECT_EQ(PlayerData::TotalCoin.Get(), 100 + 40 + 60 + 500);
}

/// What a win brings, or the difference between two such.
struct Winnings {
  // A new field has to be added to Now, Gain, Write, Read and the printing as well; the comparison
  // takes it in by itself.
  int level = 0;
  int stars = 0;
  int coins = 0;
  int tokens = 0;
  int candy = 0;

  static Winnings Now() {
    return {PlayerData::HighestLevel.Get(), PlayerData::Stars.Get(), PlayerData::TotalCoin.Get(),
            PlayerData::ShardToken.Get(), PlayerData::CandyChristMas.Get()};
  }
  // Subtracts this earlier state from the present one, so it must be called on the state taken
  // before the win.
  Winnings Gain() const {
    const Winnings now = Now();
    return {now.level - level, now.stars - stars, now.coins - coins, now.tokens - tokens,
            now.candy - candy};
  }
  bool operator==(const Winnings&) const = default;
  /// Runs are processes of their own, so they hand it on in a file.
  void Write(const std::string& file) const {
    std::ofstream(file) << level << ' ' << stars << ' ' << coins << ' ' << tokens << ' ' << candy;
  }
  static Winnings Read(const std::string& file) {
    Winnings read;
    // Reads the numbers in the order in which Write puts them down; the two have to change
    // together.
    std::ifstream(file) >> read.level >> read.stars >> read.coins >> read.tokens >> read.candy;
    return read;
  }
  friend std::ostream& operator<<(std::ostream& out, const Winnings& gain) {
    return out << gain.level << " levels, " << gain.stars << " stars, " << gain.coins << " coins, "
               << gain.tokens << " tokens, " << gain.candy << " candy";
  }
};

TEST(PopupWinSlow, AKillBetweenTheWinAndThePayOutLosesNothingAndPaysNothingTwice) {
  constexpr Winnings kWonAndLeft{.level = 1, .stars = 1, .coins = 20, .tokens = 2, .candy = 1};
  // Christmas, for the candy.
  constexpr char kNow[] = "2023-12-20T10:00:00";
  const TempFolder data;
  const TempFolder kills;
  const TempFolder notes;

  ASSERT_TRUE(InOwnRun([&] {
    Driver game({.data = data.Path(), .now = kNow});
    PlayerData::IsTutorialTaskShown.Set(true);
    // Level 14 takes two solves. The first is done here, so the starting values are read just
    // before the solve that wins.
    ASSERT_TRUE(Play(game, "until loaded\n level 14\n until board\n solve\n until board"));
    const Winnings start = Winnings::Now();
    // Written before the win, because the game runs in another process and the checks below cannot
    // see its variables.
    start.Write(notes.File("start"));
    KillPoints points(data.Path(), kills.Path());
    int frame = 0;
    bool isHome = false;
    Engine::OnFrameStart().Subscribe([&] {
      // The flag is updated after the state is taken, so the name gets its \"-home\" one frame
      // after home is first seen. The frame of the change itself is thus held to the looser check.
      points.Take(Format("{0}{1}", frame++, isHome ? "-home" : ""));
      isHome |= GlobalSetting::Scene == SCENE::HOME;
    });
    ASSERT_TRUE(Play(game, R"(
      solve
      until button PopupWin.OnClickHome
      press PopupWin.OnClickHome
      until button PopupUnlockBird.NextLevel
      press PopupUnlockBird.NextLevel
      until screen Home
      wait 6)"));
    // The run that is never killed confirms the full winnings that the others are measured
    // against.
    EXPECT_EQ(start.Gain(), kWonAndLeft);
  }));

  const Winnings start = Winnings::Read(notes.File("start"));
  for (const fs::path& folder : fs::directory_iterator(kills.Path())) {
    const bool isHome = folder.filename().string().ends_with("-home");
    EXPECT_TRUE(InOwnRun([&] {
      Driver game({.data = folder, .now = kNow});
      // The wait gives the new game time to pay what the saved state still owes.
      ASSERT_TRUE(Play(game, "until screen Home\n wait 6"));
      const Winnings gain = start.Gain();
      // From the frame of the win, the coins and tokens of leaving are owed too.
      if (isHome) {
        EXPECT_EQ(gain, kWonAndLeft);
      } else {
        // All or nothing: a state from before the win gives no gain, a later one the whole. A
        // level gained without its coins, for example, matches neither.
        EXPECT_THAT(gain, testing::AnyOf(Winnings(), kWonAndLeft));
      }
    })) << "killed at frame "
        << folder.filename();
  }
}

// Fading only once the popup had gone would show the emptied board undimmed in between.
TEST(PopupWin, EachExitFadesOutAsThePopupGoes) {
  for (const char* exit : {"OnClickHome", "NextLevel"}) {
    EXPECT_TRUE(InOwnRun([exit] {
      Driver game;
      // Shown without a win, so that no bird joins at the next level and each exit goes home.
      ASSERT_TRUE(
          Play(game, "level 14\n until board\n open PopupWin\n until button PopupWin.NextLevel"));
      // A fade already running would make the check after the press meaningless.
      ASSERT_FALSE(Manager::IsActiveShield());
      // Looks almost at once, while the popup is still on its way out.
      ASSERT_TRUE(Play(game, Format("press PopupWin.{0}\n wait 0.05", exit)));
      EXPECT_TRUE(Manager::IsActiveShield());
    })) << exit;
  }
}

TEST(WinBird, IsOneThatThePlayerHasComeFarEnoughFor) {
  // The pairs sit on both sides of a step: level 4 gives 3 and level 5 gives 5, 14 and 15 give 5
  // and 6, and 179 and 180 give 11 and 12.
  for (const auto& [level, birds] :
       {std::pair{4, 3}, {5, 5}, {14, 5}, {15, 6}, {179, 11}, {180, 12}}) {
    EXPECT_EQ(WinBird::GetBirdProfileID(level), birds) << "level " << level;
  }
}

}  // namespace
}  // namespace roost
