/*
 * Plays the daily gift popup through scripted button presses and checks that a box pays exactly
 * its worth. What a box holds varies, so the tests compare Worth() before and after instead of a
 * single balance. The first two tests stay in one run; the last records the save folder during an
 * opening and restarts from each recorded copy.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "data/config/app_config.h"
#include "data/player/player_data.h"
#include "economy/balances/owed_rewards.h"
#include "events/gifts/gifts_manager.h"
#include "events/gifts/popup_daily_gift.h"
#include "framework/action_event.h"
#include "platform/core/format.h"
#include "platform/engine.h"
#include "support/kill_points.h"
#include "support/play.h"
#include "support/temp_folder.h"

namespace roost {
namespace {

namespace fs = std::filesystem;

constexpr char kOpenPopup[] =
    "until screen Home\n open PopupDailyGift\n until button PopupDailyGift.OpenGift";

void ReachGifts() {
  PlayerData::HighestLevel.Set(30);
  PlayerData::IsTutorialTaskShown.Set(true);
}

/// What one box is worth: its coins, or one booster.
int BoxWorth() { return AppConfig::Instance().BASE_COIN_VALUE * 2; }

/// Coins, paid or on their way, with every booster counted as one box's coins.
std::int64_t Worth() {
  // Boosters are priced at BoxWorth() so that a coin box and a one-booster box raise the sum
  // alike: either adds 2 * BASE_COIN_VALUE.
  const int boosters =
      PlayerData::RedoNumber.Get() + PlayerData::HintNumber.Get() + PlayerData::BranchNumber.Get();
  return PlayerData::TotalCoin.Get() + OwedRewards::Total(REWARDGAINTYPE::Coins) +
         std::int64_t{boosters} * BoxWorth();
}

TEST(PopupDailyGift, TheFirstTapPaysOneBoxAndEachOtherBoxTakesAVideo) {
  Driver game;
  ReachGifts();
  ASSERT_TRUE(Play(game, kOpenPopup));
  int unBoxes = 0;
  ActionEvent::OnUpdateAchiviement.Subscribe(
      [&](const std::string& name, int amount) { unBoxes += name == "Un Box" ? amount : 0; });
  const std::int64_t start = Worth();

  ASSERT_TRUE(Play(game, "press PopupDailyGift.OpenGift 2"));
  EXPECT_TRUE(GiftsManager::dailyGiftData.IsOpened(2));
  EXPECT_EQ(Worth() - start, BoxWorth()) << "paid in the frame of the tap";
  ASSERT_TRUE(Play(game, "wait 3\n press PopupDailyGift.OpenGift 0\n wait 1"));
  EXPECT_FALSE(GiftsManager::dailyGiftData.IsOpened(0)) << "a second free tap opens nothing";
  EXPECT_EQ(Worth() - start, BoxWorth());

  // A video that is closed early opens nothing; one watched to its end opens that box alone.
  ASSERT_TRUE(
      Play(game, "press PopupDailyGift.OnClickFree 0\n wait 1\n press PlaceholderAd.Close"));
  ASSERT_TRUE(Play(game, "wait 1"));
  EXPECT_FALSE(GiftsManager::dailyGiftData.IsOpened(0));
  ASSERT_TRUE(
      Play(game, "press PopupDailyGift.OnClickFree 0\n wait 8\n press PlaceholderAd.Close"));
  ASSERT_TRUE(Play(game, "wait 1"));
  EXPECT_TRUE(GiftsManager::dailyGiftData.IsOpened(0));
  EXPECT_FALSE(GiftsManager::dailyGiftData.IsOpened(1));
  // One free box and one watched video make two boxes; the refused tap and the abandoned video add
  // nothing, here or in unBoxes.
  EXPECT_EQ(Worth() - start, 2 * BoxWorth());
  EXPECT_EQ(unBoxes, 2);

  // The three boxes held three different kinds.
  const std::vector<int>& kinds = GiftsManager::dailyGiftData.GiftNumbers;
  // The list holds four kinds without repeats, in no fixed order, so boxes that read different
  // entries cannot hold the same kind.
  EXPECT_THAT(kinds, testing::UnorderedElementsAre(0, 1, 2, 3));
}

TEST(PopupDailyGift, ClosingBeforeTheRevealStillPaysTheFreeBox) {
  Driver game;
  ReachGifts();
  ASSERT_TRUE(Play(game, kOpenPopup));
  const std::int64_t start = Worth();
  ASSERT_TRUE(
      Play(game, "press PopupDailyGift.OpenGift 1\n wait 0.2\n press PopupDailyGift.OnClickClose"));
  ASSERT_TRUE(Play(game, "wait 4"));
  EXPECT_FALSE(PopupDailyGift::IsOpen());
  // With nothing left owed, the rise in Worth() below is in the balances themselves and not still
  // on its way.
  EXPECT_TRUE(OwedRewards::IsEmpty());
  EXPECT_EQ(Worth() - start, BoxWorth());
}

TEST(PopupDailyGiftSlow, AKillAtAnyFrameOfTheOpeningPaysTheBoxOnceOrNotAtAll) {
  constexpr char kNow[] = "2025-03-05T10:00:00";
  const TempFolder data;
  const TempFolder kills;
  const TempFolder notes;

  ASSERT_TRUE(InOwnRun([&] {
    Driver game({.data = data.Path(), .now = kNow});
    ReachGifts();
    ASSERT_TRUE(Play(game, kOpenPopup));
    const std::int64_t start = Worth();
    // The value goes to a folder of its own: a file in kills would be taken for a saved state by
    // the loop below. The temporary stream closes at the end of this statement, so the text is
    // complete before it is read.
    std::ofstream(notes.File("start")) << start;
    KillPoints points(data.Path(), kills.Path());
    int frame = 0;
    Engine::OnFrameStart().Subscribe([&] { points.Take(Format("{0}", frame++)); });
    ASSERT_TRUE(Play(game, "press PopupDailyGift.OpenGift 0\n wait 3.5"));
    EXPECT_EQ(Worth() - start, BoxWorth());
  }));

  std::int64_t start = 0;
  std::ifstream(notes.File("start")) >> start;
  for (const fs::path& folder : fs::directory_iterator(kills.Path())) {
    EXPECT_TRUE(InOwnRun([&] {
      Driver game({.data = folder, .now = kNow});
      ASSERT_TRUE(Play(game, "until screen Home\n wait 2"));
      // The free tap's mark tells which result is right: mark set means one box paid, mark unset
      // means nothing paid. A mark without its reward, or a reward without its mark, fails.
      const std::int64_t paid = GiftsManager::IsFirstOpenGift() ? BoxWorth() : 0;
      EXPECT_EQ(Worth() - start, paid);
    })) << "killed at frame "
        << folder.filename();
  }
}

}  // namespace
}  // namespace roost
