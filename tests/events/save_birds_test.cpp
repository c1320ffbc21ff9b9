/*
 * Checks the bird-saving event: its home widget, its chest popup and the pay-out, also with
 * damaged records and after a kill halfway. Arrive puts a player into a running cycle once the
 * Driver exists and before its first script plays. Goods adds up a payment wherever it has got to,
 * so snapshots before and after a claim give what was paid. Several tests give each case its own
 * run, and the kill test passes amounts between runs through a file.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "data/config/game_config.h"
#include "data/hub/data_manager.h"
#include "data/player/player_data.h"
#include "data/player/user_data.h"
#include "economy/balances/owed_rewards.h"
#include "economy/rewards/free_coins/popup_coin_reward.h"
#include "economy/rewards/reward_gain.h"
#include "events/counters/counter_progress.h"
#include "events/counters/event_save_bird_data_manager.h"
#include "events/daily_service.h"
#include "events/save_bird/popup_event_open_chest.h"
#include "events/save_bird/popup_level_target.h"
#include "framework/helpers/function_common.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/engine.h"
#include "platform/scene/screens.h"
#include "platform/storage/prefs.h"
#include "platform/ui/label.h"
#include "support/kill_points.h"
#include "support/play.h"
#include "support/temp_folder.h"

namespace roost {
namespace {

namespace fs = std::filesystem;
using SaveBird = EventSaveBirdDataManager;

// Fixed so that a game restarted on a copied data folder is still on the day on which Arrive ends
// the cycle.
constexpr char kNow[] = "2025-03-05T10:00:00";
// Needs a full chest, because the popup opens by itself from the home screen. It stops with the
// Claim button showing, so the test can read the amounts and pick its own button.
constexpr char kReachChest[] =
    "until screen Home\n until popup PopupEventOpenChest\n until button "
    "PopupEventOpenChest.OpenChest\n press PopupEventOpenChest.OpenChest\n until button "
    "PopupEventOpenChest.Claim";

/// A player at `level` who has seen what the home screen announces, in a cycle of 50 birds that
/// ends tonight.
void Arrive(int level, int saved) {
  PlayerData::HighestLevel.Set(level);
  PlayerData::IsTutorialTaskShown.Set(true);
  GameConfig::MyBirdOpened.Set(true);
  UserData::Performance.GiftPackWelcomeReceived = true;
  UserData::SaveUserPerformance();
  DataManager::SetTutUnlockBird();
  DailyService::kEndOfSaveBird.Set(FunctionCommon::EndOfDay(DateTime::Now()));
  SaveBird::SaveBirdTargetType.Set(1);
  SaveBird::SaveBirdTargetAmount.Set(50);
  SaveBird::SaveBirdCurrentAmount.Set(saved);
}

/// A level-30 player whose chest of Flicks is full.
void FillChest() { Arrive(30, 50); }

std::int64_t Queued(REWARDGAINTYPE type) {
  std::int64_t total = 0;
  for (const Debt& debt : RewardGain::RewardGainQueue.Items()) {
    if (debt.goods.type == type) total += debt.goods.value;
  }
  return total;
}

/// What the chest pays, wherever it is on its way: credited, owed, or waiting in the queue.
struct Goods {
  // The initialisers read the live balances, so a plain "Goods start;" is a snapshot of that
  // moment. Given braces, as in Goods{0, 0, 0}, it holds fixed amounts instead, but a field left
  // out there still reads the balance.
  std::int64_t coins = PlayerData::TotalCoin.Get() + OwedRewards::Total(REWARDGAINTYPE::Coins);
  std::int64_t hints = PlayerData::HintNumber.Get();
  std::int64_t tokens = PlayerData::ShardToken.Get() +
                        OwedRewards::Total(REWARDGAINTYPE::ShardToken) +
                        Queued(REWARDGAINTYPE::ShardToken);

  Goods Minus(const Goods& start) const {
    Goods diff = *this;
    diff.coins -= start.coins;
    diff.hints -= start.hints;
    diff.tokens -= start.tokens;
    return diff;
  }
  bool operator==(const Goods&) const = default;
};

// GoogleTest finds this through the namespace of Goods and uses it when a comparison fails, so the
// two have to stay in the same namespace.
void PrintTo(const Goods& goods, std::ostream* out) {
  *out << goods.coins << " coins, " << goods.hints << " hints, " << goods.tokens << " tokens";
}

/// The next cycle, as the claim begins it.
void ExpectNextCycle() {
  EXPECT_FALSE(SaveBird::SaveBirdClaimed.Get());
  // Holds after exactly one claim by a player from Arrive: the count goes from 0 to 1 and the
  // target from 50 to 80.
  EXPECT_EQ(SaveBird::SaveBirdCount.Get(), 1);
  EXPECT_EQ(SaveBird::SaveBirdTargetAmount.Get(), 80);
  EXPECT_EQ(SaveBird::SaveBirdCurrentAmount.Get(), 0);
  EXPECT_FALSE(SaveBird::IsChestFull());
}

class SaveBirdChest : public testing::Test {
 protected:
  SaveBirdChest() { FillChest(); }

  Driver game;
};

TEST(SaveBirdChestClaim, EachPaysItsRateOnceAndBeginsTheNextCycle) {
  struct Case {
    std::string press;
    int rate;
    std::string afterPress;
  };
  // The rate multiplies all three goods: of 60 coins, Claim pays 60, the ticket 300 and the video
  // 120. The video needs time to play before it is closed.
  for (const auto& [press, rate, afterPress] :
       std::vector<Case>{{"Claim", 1, ""},
                         {"UseTicketToGetBonus", 5, ""},
                         {"WatchToGetBonus", 2, "wait 8\n press PlaceholderAd.Close"}}) {
    EXPECT_TRUE(InOwnRun([&] {
      Driver game;
      FillChest();
      PlayerData::AdTicket.Set(2);
      ASSERT_TRUE(Play(game, kReachChest));
      const PopupEventOpenChest& chest = *PopupEventOpenChest::Find();
      // Read before the press, because the claim closes the popup that chest refers to.
      const Goods one{
          .coins = chest.CoinAmount(), .hints = chest.HintAmount(), .tokens = chest.TokenAmount()};
      EXPECT_EQ(one.coins, 60);
      EXPECT_EQ(one.hints, 1);
      EXPECT_THAT(one.tokens, testing::AllOf(testing::Ge(2), testing::Le(5)));
      const Goods start;

      ASSERT_TRUE(Play(game, "press PopupEventOpenChest." + press));
      if (!afterPress.empty()) ASSERT_TRUE(Play(game, afterPress + "\n wait 0.1"));
      // The parentheses keep the commas inside the braces from splitting the macro's arguments.
      EXPECT_EQ(Goods().Minus(start), (Goods{.coins = rate * one.coins,
                                             .hints = rate * one.hints,
                                             .tokens = rate * one.tokens}))
          << "paid in the frame of the claim";
      ExpectNextCycle();
      EXPECT_EQ(PlayerData::AdTicket.Get(), rate == 5 ? 1 : 2);
      EXPECT_FALSE(Play(game, "press PopupEventOpenChest.Claim")) << "the chest is gone";

      // By now the tokens have left the queue for the balance. The total has to stay the same, so
      // a reward credited on top of its queued entry would show.
      ASSERT_TRUE(Play(game, "wait 8"));
      EXPECT_EQ(Goods().Minus(start).tokens, rate * one.tokens) << "tokens are paid once";
      EXPECT_EQ(Queued(REWARDGAINTYPE::ShardToken), 0);
      EXPECT_TRUE(OwedRewards::IsEmpty());
    })) << press;
  }
}

TEST_F(SaveBirdChest, ClosingOrAMissedVideoPaysNothingAndTheChestIsOfferedAgain) {
  PlayerData::AdTicket.Set(0);
  ASSERT_TRUE(Play(game, kReachChest));
  const Goods start;
  // Closed after a wait of 1, where the paid video above is given 8, so it counts as not watched.
  ASSERT_TRUE(
      Play(game,
           "press PopupEventOpenChest.WatchToGetBonus\n wait 1\n press PlaceholderAd.Close\n "
           "wait 1\n expect text \"Watch the whole video to get the reward.\""));
  ASSERT_TRUE(Play(game,
                   "press PopupEventOpenChest.UseTicketToGetBonus\n until popup "
                   "PopupPackAdTicket\n press PopupPackAdTicket.Close\n wait 1"));
  EXPECT_TRUE(PopupEventOpenChest::IsOpen()) << "without a ticket the chest stays";
  ASSERT_TRUE(Play(game, "press PopupEventOpenChest.Close\n wait 2"));
  EXPECT_EQ(Goods(), start);
  EXPECT_TRUE(SaveBird::IsChestFull());
  ASSERT_TRUE(Play(game, "press EventSaveBird.OpenChest\n until popup PopupEventOpenChest"));
}

TEST(SaveBirdWidget, ShowsFromLevelTenAndOpensFromLevelFifteen) {
  struct Case {
    int level;
    bool shown;
    std::string answer;
  };
  // 20 of 50 birds are saved, which leaves the 30 in the last answer. At level 12 the widget is
  // seen but still locked.
  for (const auto& [level, shown, answer] :
       std::vector<Case>{{9, false, ""},
                         {12, true, "Unlocks at level 15"},
                         {16, true, "Save 30 more birds to open the chest!"}}) {
    EXPECT_TRUE(InOwnRun([&] {
      Driver game;
      Arrive(level, 20);
      ASSERT_TRUE(Play(game, "until screen Home\n wait 3"));
      if (PopupCoinReward::IsOpen())
        ASSERT_TRUE(Play(game, "press PopupCoinReward.Close\n wait 1"));
      // A script that can't reach the button gives false, which is the expected result at level 9.
      EXPECT_EQ(Play(game, "until button EventSaveBird.OpenChest"), shown);
      if (!shown) return;
      ASSERT_TRUE(Play(game,
                       "expect text 20/50\n press EventSaveBird.OpenChest\n wait 0.2\n "
                       "expect text \"" +
                           answer + "\""));
      EXPECT_FALSE(PopupEventOpenChest::IsOpen());
    })) << "level "
        << level;
  }
}

TEST(SaveBirdWidget, CountsItsTimeLeftDownWhileTheHomeScreenStays) {
  Driver game;
  Arrive(16, 20);
  ASSERT_TRUE(Play(game, "until screen Home\n wait 3"));
  const auto timeLeft = [] { return Screens::Main()->Find("saveBirdTime")->Get<Label>()->Text(); };
  const std::string before = timeLeft();
  ASSERT_TRUE(Play(game, "clock 3600\n wait 2"));
  EXPECT_NE(timeLeft(), before);
  // Worked out from the same end of day that Arrive gives the cycle.
  EXPECT_THAT(timeLeft(), testing::HasSubstr(TimeLeftText(
                              FunctionCommon::EndOfDay(DateTime::Now()) - DateTime::Now())));
}

TEST(SaveBirdLevel, ASecondAttemptShowsNoBannerAndSavesNoBirds) {
  Driver game;
  Arrive(30, 0);
  // Replaces the type 1 that Arrive has just set, so it has to come after that call.
  SaveBird::SaveBirdTargetType.Set(0);
  // One attempt at this level has been lost already.
  PlayerData::TotalAttempt.Set(1);
  ASSERT_TRUE(Play(game,
                   "until screen Home\n level 30\n until button PopupShowStory.Close\n press "
                   "PopupShowStory.Close\n until board\n wait 2"));
  EXPECT_FALSE(PopupLevelTarget::Find()) << "only at the first attempt";
  ASSERT_TRUE(Play(game, "solve\n until popup PopupWin"));
  EXPECT_EQ(SaveBird::SaveBirdCurrentAmount.Get(), 0);
  EXPECT_EQ(Queued(REWARDGAINTYPE::BirdVictor), 0);
}

/// Text that won't parse, or numbers out of range, in the event's record.
class SaveBirdDamagedRecord : public testing::TestWithParam<std::pair<const char*, const char*>> {};

TEST_P(SaveBirdDamagedRecord, ReadsAsTheDefault) {
  const auto& [key, value] = GetParam();
  Driver game;
  FillChest();
  // Goes in after FillChest, which would otherwise write a good value over it.
  Prefs::SetString(key, value);
  ASSERT_TRUE(Play(game, "until screen Home\n wait 4\n state"));
  // No fixed answer is expected, since the default may or may not leave the chest full; the popup
  // only has to agree with the event's own state.
  EXPECT_EQ(PopupEventOpenChest::IsOpen(), SaveBird::IsChestFull());
  EXPECT_THAT(SaveBird::SaveBirdTargetType.Get(), testing::AllOf(testing::Ge(-1), testing::Le(2)));
  EXPECT_GE(SaveBird::SaveBirdCurrentAmount.Get(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, SaveBirdDamagedRecord,
    testing::Values(std::pair{"KEY_EVENT_SAVE_BIRD_TARGET_AMOUNT", "}{ nonsense"},
                    std::pair{"KEY_EVENT_SAVE_BIRD_TARGET_AMOUNT", "-7"},
                    std::pair{"KEY_EVENT_SAVE_BIRD_TARGET_TYPE", "9"},
                    std::pair{"KEY_EVENT_SAVE_BIRD_CURRENT_AMOUNT", "[1.5]"},
                    std::pair{"KEY_EVENT_SAVE_BIRD_CURRENT_AMOUNT", "-1"},
                    std::pair{"KEY_EVENT_SAVE_BIRD_CLAIMED", "}{"},
                    std::pair{"TIME_RESET_EVENT_SAVE_BIRD", "31.12.2025 23:59"}));

// It read "60/0" and never offered the chest until the next cycle. A full chest reads "50/50".
TEST(SaveBirdTarget, ThatIsNotACountIsMendedToTheCyclesOwnAndLogged) {
  // Static, so the lambdas below can use it without a capture; with one they would not convert to
  // plain function pointers.
  static constexpr std::string_view kKey = "KEY_EVENT_SAVE_BIRD_TARGET_AMOUNT";
  const std::pair<const char*, void (*)()> kDamages[] = {
      {"0", [] { Prefs::SetInt(kKey, 0); }},
      {"-3", [] { Prefs::SetInt(kKey, -3); }},
      {"a text", [] { Prefs::SetString(kKey, "many"); }},
      {"nothing", [] { Prefs::Delete(kKey); }},
  };
  for (const auto& [name, damage] : kDamages) {
    EXPECT_TRUE(InOwnRun([&, damage = damage] {
      Driver game;
      Arrive(30, 60);
      damage();
      std::vector<std::string> warnings;
      // The line is a view, so it is copied. The listener holds warnings by reference and is taken
      // off before that list goes away.
      Log::SetListener([&](Log::Level level, std::string_view line) {
        if (level == Log::Level::Warning) warnings.emplace_back(line);
      });
      ASSERT_TRUE(Play(game, "until screen Home\n until popup PopupEventOpenChest"));
      Log::SetListener(nullptr);
      // Read from storage, so the mended value must have been written back and not just used.
      EXPECT_EQ(Prefs::GetInt(kKey), 50);
      EXPECT_THAT(game.Execute("state")["texts"].ToString(), testing::HasSubstr("50/50"));
      EXPECT_THAT(warnings, testing::Contains(testing::HasSubstr(std::string(kKey))));
    })) << name;
  }
}

// The first run claims once and leaves a copy of the data folder for each frame. Every copy is
// then started as a game of its own, as if the first had been killed there.
TEST(SaveBirdChestSlow, AKillAtAnyFrameFromTheClaimToThePayOutPaysOnceOrNotAtAll) {
  const TempFolder data;
  const TempFolder kills;
  const TempFolder notes;

  ASSERT_TRUE(InOwnRun([&] {
    Driver game({.data = data.Path(), .now = kNow});
    FillChest();
    ASSERT_TRUE(Play(game, kReachChest));
    const PopupEventOpenChest& chest = *PopupEventOpenChest::Find();
    const Goods start;
    // Written to a file before the claim, since the later comparison is made outside this run. The
    // temporary stream closes at the end of the statement.
    std::ofstream(notes.File("goods"))
        << start.coins << ' ' << start.hints << ' ' << start.tokens << ' ' << chest.CoinAmount()
        << ' ' << chest.HintAmount() << ' ' << chest.TokenAmount();
    KillPoints points(data.Path(), kills.Path());
    int frame = 0;
    // Subscribed after the chest is reached, so the copies cover the claim and the pay-out and not
    // the way there.
    Engine::OnFrameStart().Subscribe([&] { points.Take(Format("{0}", frame++)); });
    ASSERT_TRUE(Play(game, "press PopupEventOpenChest.Claim\n wait 8"));
  }));

  Goods start;
  Goods one;
  // Replaces all six amounts that the initialisers took from the live balances, in the order in
  // which they were written.
  std::ifstream(notes.File("goods")) >> start.coins >> start.hints >> start.tokens >> one.coins >>
      one.hints >> one.tokens;
  int kills_seen = 0;
  for (const fs::path& folder : fs::directory_iterator(kills.Path())) {
    ++kills_seen;
    EXPECT_TRUE(InOwnRun([&] {
      Driver game({.data = folder, .now = kNow});
      ASSERT_TRUE(Play(game, "until screen Home\n wait 8"));
      // The saved count tells which side of the claim the kill fell on: 1 means full pay,
      // otherwise nothing, so a part payment fails either way.
      const bool claimed = SaveBird::SaveBirdCount.Get() == 1;
      EXPECT_EQ(Goods().Minus(start), claimed ? one : (Goods{0, 0, 0}));
      if (claimed) {
        ExpectNextCycle();
      } else {
        EXPECT_TRUE(SaveBird::IsChestFull()) << "an unpaid chest is still there to open";
      }
    })) << "killed at frame "
        << folder.filename();
  }
  // Without copies the loop would check nothing and pass.
  EXPECT_GT(kills_seen, 1);
}

}  // namespace
}  // namespace roost
