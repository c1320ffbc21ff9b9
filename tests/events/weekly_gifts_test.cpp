/*
 * Checks the weekly gifts popup, which holds seven day cards and a row of boxes for longer
 * attendance. Most tests write a saved state as JSON before the home screen loads, open the popup,
 * press its buttons and compare the balances with those read just before. Day cards pay whole
 * multiples of the base coin value, while boxes pay a tenth of it for each day, or more after a
 * video. One test looks at the drawing order instead, to see that the mark of today's card is
 * visible.
 */
#include <gmock/gmock.h>

#include "data/config/app_config.h"
#include "data/player/player_data.h"
#include "economy/balances/owed_rewards.h"
#include "events/gifts/gifts_manager.h"
#include "events/gifts/popup_weekly_gifts.h"
#include "events/gifts/reward_day.h"
#include "events/gifts/weekly_gifts_ads.h"
#include "platform/core/format.h"
#include "platform/scene/draw_order.h"
#include "platform/storage/prefs.h"
#include "support/play.h"

namespace roost {
namespace {

constexpr char kOpenPopup[] =
    "until screen Home\n open PopupWeeklyGifts\n until button RewardDay.UpdateCoin";

void ReachGifts() {
  PlayerData::HighestLevel.Set(30);
  PlayerData::IsTutorialTaskShown.Set(true);
}

// Counts coins still owed as well, so a reward shows up whether or not it has reached the balance.
std::int64_t Coins() {
  return PlayerData::TotalCoin.Get() + OwedRewards::Total(REWARDGAINTYPE::Coins);
}

int Base() { return AppConfig::Instance().BASE_COIN_VALUE; }

// Beneath its card's face, which covers the whole cell, the mark of a day to claim was never seen.
TEST(PopupWeeklyGifts, ADayToClaimIsMarkedOverItsCard) {
  Driver game;
  ReachGifts();
  ASSERT_TRUE(Play(game, kOpenPopup));
  const DrawOrder order;
  const std::vector<PlacedSurface>& drawn = order.Surfaces();
  // Gives a node's place in the drawing order; a higher place is drawn later and so lies on top.
  const auto orderOf = [&](const Node& node) {
    const auto found = std::ranges::find_if(
        drawn, [&](const PlacedSurface& each) { return &each.surface->GetNode() == &node; });
    return found - drawn.begin();
  };
  int marked = 0;
  for (RewardDay* day : PopupWeeklyGifts::Find()->GetNode().FindAll<RewardDay>()) {
    Node& cell = day->GetNode();
    const Node* ready = cell.Find("cellReady");
    ASSERT_TRUE(ready);
    if (!ready->IsActive()) continue;
    ++marked;
    for (const PlacedSurface& each : drawn) {
      const Node& node = each.surface->GetNode();
      // Only a picture with exactly the card's rectangle could cover the mark completely, so
      // smaller ones such as labels or icons are passed over.
      if (!node.IsWithin(cell) || &node == ready || node.WorldRect() != cell.WorldRect()) continue;
      EXPECT_GT(orderOf(*ready), orderOf(node)) << "a picture as large as its card hides the mark";
    }
  }
  EXPECT_EQ(marked, 1) << "today, the first day";
}

TEST(PopupWeeklyGifts, EachDayPaysOnceFromTheDayItComesUntilTheWeekWraps) {
  Driver game;
  ReachGifts();
  // DayNumber counts from 0, so 4 makes today the fifth day. No day is recorded as taken, which
  // leaves the earlier ones to be claimed late.
  Prefs::SetString("gift_day", R"({"WeeklyGiftDatas": {}, "DayNumber": 4})");
  ASSERT_TRUE(Play(game, kOpenPopup));
  const std::int64_t coins = Coins();
  const int undos = PlayerData::RedoNumber.Get();

  // Day 3, missed, is still there; taking it leaves today's open, so no countdown yet.
  ASSERT_TRUE(Play(game, "press RewardDay.UpdateCoin 1\n press RewardDay.UpdateCoin 1\n wait 0.5"));
  // The card was pressed twice but pays once, three times the base for day 3. IsClaimGifDay counts
  // from 0 as well, so day 3 is 2 there.
  EXPECT_EQ(Coins() - coins, 3 * Base());
  EXPECT_TRUE(GiftsManager::IsClaimGifDay(2));
  ASSERT_FALSE(Play(game, "expect text \"Next gift in\""));

  ASSERT_TRUE(Play(game, "press RewardDay.UpdateBoosterBack\n wait 0.5"));
  EXPECT_EQ(PlayerData::RedoNumber.Get() - undos, 1);
  // Today, day 5, starts the countdown; the last day is still ahead.
  ASSERT_TRUE(Play(game, "press RewardDay.UpdateCoin 2\n press RewardDay.OnClickDay7\n wait 1.5"));
  // Days 3 and 5 together make eight times the base; the press on day 7 added nothing because that
  // day has not come.
  EXPECT_EQ(Coins() - coins, (3 + 5) * Base());
  EXPECT_FALSE(GiftsManager::IsClaimGifDay(6));
  EXPECT_TRUE(Play(game, "expect text \"Next gift in\""));
}

TEST(PopupWeeklyGifts, TheLastDayPaysItsCoinsAlsoWhenClosedAtOnce) {
  Driver game;
  ReachGifts();
  // Counted from 0, 6 is the seventh day, so the last card can be claimed today.
  Prefs::SetString("gift_day", R"({"WeeklyGiftDatas": {}, "DayNumber": 6})");
  ASSERT_TRUE(Play(game, kOpenPopup));
  const std::int64_t coins = Coins();
  const int hints = PlayerData::HintNumber.Get();
  // No wait stands between the claim and the close, so the popup goes away before its coins can
  // finish flying.
  ASSERT_TRUE(
      Play(game, "press RewardDay.OnClickDay7\n press PopupWeeklyGifts.ClosePopup\n wait 3"));
  EXPECT_EQ(Coins() - coins, 7 * Base());
  EXPECT_EQ(PlayerData::HintNumber.Get() - hints, 1);
  // The reward must have moved into the balance in full, with nothing left owing or paid again
  // later.
  EXPECT_TRUE(OwedRewards::IsEmpty());
}

TEST(PopupWeeklyGifts, ACycleThatHasRunOutStartsAgainWithItsBoxesAhead) {
  Driver game;
  ReachGifts();
  // Day 11 lies beyond a maximum of 10, so this cycle is over, with its first box already opened.
  Prefs::SetString("process_saved", R"({"ProcessData": {"1": true}, "TotalDay": 11,
                                        "ValueCurrent": 11, "MaxProcess": 10, "CountDay": 0})");
  ASSERT_TRUE(Play(game, kOpenPopup));
  const UserProcessGiftTwoDay& boxes = GiftsManager::userProcessGift;
  // The start of the cycle moves from 0 to 10 and its end from 10 to 20, and day 11 becomes 11 -
  // 10 = 1. The record of opened boxes is cleared too, or the new first box would count as taken.
  EXPECT_EQ(boxes.CountDay, 10);
  EXPECT_EQ(boxes.MaxProcess, 20);
  EXPECT_EQ(boxes.ValueCurrent, 1);
  EXPECT_FALSE(GiftsManager::isOpenGift(1));
  ASSERT_TRUE(Play(game, "expect text \"Day 12\"\n expect text \"Day 20\""));

  // A box still ahead only shows what it holds, a tenth of the base for each day, and a second tap
  // hides that again.
  ASSERT_TRUE(Play(game, "press DayGiftProcess.OpenGift 0\n wait 0.2"));
  // Day 12 gives 1.2 times the base. Multiplying before dividing matters, since 12 / 10 alone
  // would be cut to 1 in whole numbers.
  EXPECT_TRUE(Play(game, Format("expect text X{0}", Base() * 12 / 10)));
  ASSERT_TRUE(Play(game, "press DayGiftProcess.OpenGift 0\n wait 0.2"));
  EXPECT_FALSE(Play(game, Format("expect text X{0}", Base() * 12 / 10)));
  EXPECT_FALSE(WeeklyGiftsAds::IsOpen());
}

TEST(PopupWeeklyGifts, AReachedBoxPaysOnceItsCoinsOrTenfoldForAVideo) {
  Driver game;
  ReachGifts();
  // With four days reached, the boxes of day 2 and day 4 are both ready and none has been opened.
  Prefs::SetString("process_saved", R"({"ProcessData": {}, "TotalDay": 4, "ValueCurrent": 4,
                                        "MaxProcess": 10, "CountDay": 0})");
  ASSERT_TRUE(Play(game, kOpenPopup));
  const std::int64_t coins = Coins();
  ASSERT_TRUE(
      Play(game, "press DayGiftProcess.OpenGift 0\n until button WeeklyGiftsAds.JustClaim"));
  ASSERT_TRUE(Play(game, "press WeeklyGiftsAds.JustClaim\n wait 3"));
  EXPECT_EQ(Coins() - coins, Base() * 2 / 10);
  EXPECT_TRUE(GiftsManager::isOpenGift(1));
  ASSERT_TRUE(Play(game, "press DayGiftProcess.OpenGift 0\n wait 3"));
  EXPECT_FALSE(WeeklyGiftsAds::IsOpen()) << "an opened box offers nothing more";

  ASSERT_TRUE(
      Play(game, "press DayGiftProcess.OpenGift 1\n until button WeeklyGiftsAds.ClaimCoinAds"));
  ASSERT_TRUE(Play(game, "press WeeklyGiftsAds.ClaimCoinAds\n wait 8\n press PlaceholderAd.Close"));
  ASSERT_TRUE(Play(game, "wait 3"));
  // The box's own amount is cut to a whole number first and multiplied for the video afterwards;
  // the other order could give a different sum.
  EXPECT_EQ(Coins() - coins, Base() * 2 / 10 + Base() * 4 / 10 * WeeklyGiftsAds::kVideoTimes);
  EXPECT_TRUE(GiftsManager::isOpenGift(2));
  // Both reached boxes are now opened and the rest lie ahead, so nothing is left to claim.
  EXPECT_FALSE(GiftsManager::CanClaimGiftBox());
}

}  // namespace
}  // namespace roost
