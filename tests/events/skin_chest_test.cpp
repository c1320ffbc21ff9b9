/*
 * Plays the skin chest event in a running game: the tests set the stored points and flags
 * directly, drive the screens with short scripts and read the stored values back. Points sit in a
 * current amount, beside a new amount that the home icon has still to count in. A claim spends the
 * target, unlocks the skin and marks the cycle as claimed. Points are set after the home screen is
 * up, or the fresh cycle would replace them. Another test restarts the game from copies of its
 * data taken around the claim, and the last one follows the coins of a separate notice popup.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "data/config/game_config.h"
#include "data/language/game_language.h"
#include "data/player/player_data.h"
#include "economy/balances/owed_rewards.h"
#include "economy/offers/gifts/gifts.h"
#include "economy/offers/gifts/popup_gift_away.h"
#include "events/counters/event_skin_chest_data_manager.h"
#include "events/notice/popup_noti_event.h"
#include "events/skin_chest/event_skin_chest.h"
#include "events/skin_chest/event_skin_chest_icon.h"
#include "events/skin_chest/popup_event_skin_chest.h"
#include "home/collection/bird_skin_manager.h"
#include "home/screen/home_manager.h"
#include "platform/core/format.h"
#include "platform/engine.h"
#include "platform/storage/prefs.h"
#include "support/kill_points.h"
#include "support/play.h"
#include "support/temp_folder.h"

namespace roost {
namespace {

namespace fs = std::filesystem;
using Chest = EventSkinChestDataManager;

// Has no newline at its end, so a caller's further steps must begin with one.
constexpr char kOpenChest[] =
    "until screen Home\n open PopupEventSkinChest\n until popup PopupEventSkinChest\n wait 0.5";

/// The first entry of the skin list: Victor's crowned skin.
constexpr int kBird = 0;
constexpr int kSkin = 4;

// Reads the player's own skin record and not the chest's, so it tells whether the reward has
// really arrived.
bool OwnsSkin() { return BirdSkinManager::userDataBirdSkin.IsUnlockBirdSkin(kBird, kSkin); }

/// A player whose cycle holds the first skin. Set once the home screen is up, since the
/// first start begins a fresh cycle.
void FillChest(int points) {
  Chest::SkinChestBirdData.Set(0);
  // SkinChestNewAmount is left as it was, so a test that needs points still to be counted in sets
  // that as well.
  Chest::SkinChestCurrentAmount.Set(points);
}

// The Driver member is built before the constructor body runs, so these values are written through
// an existing game, ahead of its first script step.
class SkinChest : public testing::Test {
 protected:
  SkinChest() {
    PlayerData::HighestLevel.Set(19);
    PlayerData::IsTutorialTaskShown.Set(true);
    MarkWelcomeGiftTaken();
  }

  Driver game;
};

TEST_F(SkinChest, AFullChestGivesItsSkinOnceACycle) {
  ASSERT_TRUE(Play(game, "until screen Home"));
  FillChest(30);
  ASSERT_FALSE(OwnsSkin());
  // No wait follows the press, so the checks below see the state of the claim itself, before the
  // popup has had time to close.
  ASSERT_TRUE(Play(game, std::string(kOpenChest) + "\n press PopupEventSkinChest.Claim"));
  EXPECT_TRUE(OwnsSkin()) << "given in the frame of the claim";
  EXPECT_TRUE(Chest::SkinChestClaimed.Get());
  EXPECT_EQ(Chest::SkinChestCount.Get(), 1);
  EXPECT_EQ(Chest::SkinChestCurrentAmount.Get(), 0);
  // Current minus new is still 0 - (-30) = 30, the amount before the claim, so the icon has the
  // spent points left to count out.
  EXPECT_EQ(Chest::SkinChestNewAmount.Get(), -30);
  // The target depends on the cycles already claimed: 30 for the first, 50 once the count is 1.
  EXPECT_EQ(Chest::GetTarget(), 50);
  EXPECT_TRUE(GameConfig::SkinChestOpened.Get());
  ASSERT_TRUE(Play(game, "wait 1"));
  EXPECT_FALSE(PopupEventSkinChest::IsOpen());

  // The claimed cycle, full again, waits for its clock: neither claim nor close pays or offers.
  Chest::SkinChestCurrentAmount.Set(80);
  // 80 points exceed the new target of 50, so a shortage of points can't be what holds back a
  // second reward.
  ASSERT_TRUE(
      Play(game, std::string(kOpenChest) + "\n expect text " + GameLanguage::Get("txt_claimed")));
  EXPECT_FALSE(Play(game, "press PopupEventSkinChest.Claim")) << "a claimed cycle has no button";
  ASSERT_TRUE(Play(game, "press PopupEventSkinChest.Close\n wait 1"));
  // Closing an unclaimed chest would bring up this offer, so its absence shows that the claimed
  // flag is checked on close too.
  EXPECT_FALSE(PopupGiftAway::IsOpen());
  EXPECT_EQ(Chest::SkinChestCount.Get(), 1);
  EXPECT_EQ(Chest::SkinChestCurrentAmount.Get(), 80);
}

TEST_F(SkinChest, ShortOfTheTargetTheButtonOffersAPointForAVideo) {
  ASSERT_TRUE(Play(game, "until screen Home"));
  // One point short of the first target of 30, which makes the same Claim button lead to the offer
  // and not to the skin.
  FillChest(29);
  ASSERT_TRUE(Play(game, std::string(kOpenChest) + "\n expect text 29/30"));
  ASSERT_TRUE(
      Play(game, "press PopupEventSkinChest.Claim\n until button PopupGiftAway.WatchToGet"));
  ASSERT_TRUE(Play(game, "press PopupGiftAway.WatchToGet\n wait 8\n press PlaceholderAd.Close"));
  ASSERT_TRUE(Play(game, "wait 1.5"));
  // 29 + 1 reaches the target, yet the skin is not handed over by the video: the player has to
  // come back and claim it.
  EXPECT_EQ(Chest::SkinChestCurrentAmount.Get(), 30);
  EXPECT_EQ(Chest::SkinChestNewAmount.Get(), 1) << "shown when the icon next takes its points";
  EXPECT_FALSE(Chest::SkinChestClaimed.Get());
  EXPECT_FALSE(OwnsSkin());
  EXPECT_FALSE(PopupEventSkinChest::IsOpen()) << "the chest closes with the offer";
}

TEST_F(SkinChest, ClosingAnOpenCycleOffersOneMorePoint) {
  ASSERT_TRUE(Play(game, "until screen Home"));
  FillChest(3);
  ASSERT_TRUE(Play(game, std::string(kOpenChest) +
                             "\n press PopupEventSkinChest.Close\n until popup PopupGiftAway"));
  // The offer alone adds nothing; the point comes only with the video.
  EXPECT_EQ(Chest::SkinChestCurrentAmount.Get(), 3);
}

TEST_F(SkinChest, AnUnreadableRecordReadsAsANewCycle) {
  ASSERT_TRUE(Play(game, "until screen Home"));
  // The values are spoiled all together while the game runs, so no intact one can help to restore
  // the others.
  for (const std::string_view key :
       {"KEY_EVENT_SKIN_CHEST_COUNT", "KEY_EVENT_SKIN_CHEST_BIRD_DATA",
        "KEY_EVENT_SKIN_CHEST_NEW_AMOUNT", "KEY_EVENT_SKIN_CHEST_CURRENT_AMOUNT",
        "KEY_EVENT_SKIN_CHEST_CLAIMED", "TIME_RESET_EVENT_SKIN_CHEST"}) {
    Prefs::SetString(key, "{garbage");
  }
  ASSERT_TRUE(Play(game, std::string(kOpenChest) + "\n expect text 0/30"));
  EXPECT_FALSE(Chest::SkinChestClaimed.Get());
  // A cycle with no skin yet picks one of those that level 30 allows, and keeps it.
  EXPECT_THAT(Chest::SkinChestBirdData.Get(), testing::AnyOf(0, 3, 4, 6, 7));

  // A skin beyond the list is the list's last.
  Chest::SkinChestBirdData.Set(99);
  Chest::SkinChestCurrentAmount.Set(30);
  // Closing an unclaimed chest brings the offer even at 30 of 30, so the offer must be dismissed
  // before the chest can be opened again. The number after a button's name picks one of several
  // with that name, counted from 0.
  ASSERT_TRUE(Play(game, "press PopupEventSkinChest.Close 0\n wait 1\n press PopupGiftAway.Close"));
  ASSERT_TRUE(
      Play(game, std::string("wait 1\n") + kOpenChest + "\n press PopupEventSkinChest.Claim"));
  // Taken from the list itself, so the check still holds when skins are added to its end.
  const BirdWithSkin& last = Chest::ListBirds().back();
  EXPECT_TRUE(
      BirdSkinManager::userDataBirdSkin.IsUnlockBirdSkin(last.birdIndex, last.birdNameIndex));
}

TEST_F(SkinChest, ItsHiddenHomeIconCountsArrivingPointsInAndIgnoresAClaimedCycle) {
  ASSERT_TRUE(Play(game, "until screen Home\n wait 1"));
  auto* icon = HomeManager::Instance().GetNode().FindInChildren<EventSkinChestIcon>();
  ASSERT_NE(icon, nullptr);
  EXPECT_FALSE(icon->GetNode().IsActive()) << "the home screen keeps the chest hidden";

  FillChest(12);
  // Two of the 12 points are still on their way, so the icon has to start from 12 - 2 = 10.
  Chest::SkinChestNewAmount.Set(2);
  icon->GetNode().SetActive(true);
  // Raised by hand so that the icon reads the values just set.
  SkinChestConst::OnSkinChestProgressUpdated();
  ASSERT_TRUE(Play(game, "wait 0.2\n expect text 10/30"));
  // Brings in the two waiting points: the text climbs from 10 to 12 and the new amount falls to 0.
  icon->Init(2);
  ASSERT_TRUE(Play(game, "wait 3\n expect text 12/30"));
  EXPECT_EQ(Chest::SkinChestNewAmount.Get(), 0);
  ASSERT_TRUE(Play(game, "press EventSkinChest.Click\n until popup PopupEventSkinChest"));
  ASSERT_TRUE(Play(game, "press PopupEventSkinChest.Close\n until popup PopupGiftAway"));
  ASSERT_TRUE(Play(game, "press PopupGiftAway.Close\n wait 1"));

  // Only the flag changes and the points stay at 12, so the new text and the dead click both come
  // from it.
  Chest::SkinChestClaimed.Set(true);
  SkinChestConst::OnSkinChestProgressUpdated();
  ASSERT_TRUE(Play(game, "wait 0.1\n expect text " + GameLanguage::Get("txt_claimed") +
                             "\n press EventSkinChest.Click\n wait 1"));
  EXPECT_FALSE(PopupEventSkinChest::IsOpen());
}

// The later runs use the same clock as the claim, so passing time can't begin a new cycle between
// them and blur the result.
TEST(SkinChestSlow, AKillAtAnyFrameOfTheClaimGivesTheSkinAndTakesThePointsTogether) {
  constexpr char kNow[] = "2025-03-05T10:00:00";
  const TempFolder data;
  const TempFolder kills;

  ASSERT_TRUE(InOwnRun([&] {
    Driver game({.data = data.Path(), .now = kNow});
    PlayerData::HighestLevel.Set(19);
    PlayerData::IsTutorialTaskShown.Set(true);
    ASSERT_TRUE(Play(game, "until screen Home"));
    FillChest(30);
    ASSERT_TRUE(Play(game, kOpenChest));
    KillPoints points(data.Path(), kills.Path());
    int frame = 0;
    // Subscribed only when the chest is already open, so the copies cover the claim and the two
    // seconds after it, not the start of the game.
    Engine::OnFrameStart().Subscribe([&] { points.Take(Format("{0}", frame++)); });
    ASSERT_TRUE(Play(game, "press PopupEventSkinChest.Claim\n wait 2"));
    EXPECT_TRUE(OwnsSkin());
  }));

  int copies = 0;
  for (const fs::path& folder : fs::directory_iterator(kills.Path())) {
    EXPECT_TRUE(InOwnRun([&] {
      Driver game({.data = folder, .now = kNow});
      ASSERT_TRUE(Play(game, "until screen Home\n wait 1"));
      const bool claimed = Chest::SkinChestClaimed.Get();
      // Two outcomes are allowed: claimed, with the skin, a count of 1 and 0 points, or unclaimed,
      // with no skin, a count of 0 and all 30 points. A mixture means that a kill could lose or
      // double the reward.
      EXPECT_EQ(OwnsSkin(), claimed);
      EXPECT_EQ(Chest::SkinChestCount.Get(), claimed ? 1 : 0);
      EXPECT_EQ(Chest::SkinChestCurrentAmount.Get(), claimed ? 0 : 30);
    })) << "killed at frame "
        << folder.filename();
    ++copies;
  }
  // Without copies the loop above would pass without having checked anything.
  EXPECT_GT(copies, 1) << "before and after the claim";
}

TEST(PopupNotiEvent, EveryShowingPaysItsCoinsOnRecordBeforeTheyFly) {
  Driver game;
  PlayerData::HighestLevel.Set(19);
  PlayerData::IsTutorialTaskShown.Set(true);
  ASSERT_TRUE(Play(game, "until screen Home\n wait 1"));
  const std::int64_t start = PlayerData::TotalCoin.Get();
  for (int showing = 1; showing <= 2; ++showing) {
    ASSERT_TRUE(Play(game,
                     "open PopupNotiEvent\n until button PopupNotiEvent.OnClickClaim\n expect "
                     "text X200\n press PopupNotiEvent.OnClickClaim"));
    // The balance and the debt are added up, because the coins may still be owed at the tap. The
    // sum is 200 after the first showing and 400 after the second.
    EXPECT_EQ(PlayerData::TotalCoin.Get() + OwedRewards::Total(REWARDGAINTYPE::Coins) - start,
              200 * showing)
        << "owed in the frame of the tap";
    ASSERT_TRUE(Play(game, "wait 3"));
    EXPECT_FALSE(PopupNotiEvent::IsOpen());
    // Now the balance alone must hold the full sum, so the debt was paid out and not counted
    // twice.
    EXPECT_EQ(PlayerData::TotalCoin.Get() - start, 200 * showing);
  }
}

}  // namespace
}  // namespace roost
