/*
 * Raises the player's stored counters and checks what reaches the analytics and attribution
 * services: event names, their order, parameters and user properties. Adding to a counter is what
 * sends its events; details such as place, amount or play time are put into GlobalEventManager
 * beforehand and read at that moment. The tests therefore set these details first and then change
 * the counter.
 */
#include "data/player/player_data.h"
#include "data/player/user_data.h"
#include "framework/global_setting.h"
#include "platform/core/format.h"
#include "platform/outside/ads/ad.h"
#include "services/analytics/global_event_manager.h"
#include "services/analytics/milestones.h"
#include "services/attribution/adjust_manager.h"
#include "services/services_fixture.h"

namespace roost {
namespace {

using testing::ElementsAre;

class AnalyticsTest : public ServicesTest {
 protected:
  AnalyticsTest() {
    // The spy is cleared last, so that events from the launch and from setting the level do not
    // mix with those of a test.
    Launch();
    PlayerData::HighestLevel.Set(12);
    spy.Clear();
  }

  static GlobalEventManager& Events() { return GlobalEventManager::Instance(); }
};

TEST(MilestonesTest, ThinOutAsNumbersGrow) {
  // The steps widen: 29 and 30 both count, then 35 but not 31, and from 60 on 70 but not 65.
  for (int level : {29, 30, 35, 60, 70}) EXPECT_TRUE(Milestones::kLevels.Includes(level)) << level;
  for (int level : {31, 59, 61, 65}) EXPECT_FALSE(Milestones::kLevels.Includes(level)) << level;
  // Amounts thin out sooner: 21 is already left out, 45 is in and 55 is not.
  for (int total : {0, 19, 20, 45, 60}) EXPECT_TRUE(Milestones::kAmounts.Includes(total)) << total;
  for (int total : {21, 49, 55}) EXPECT_FALSE(Milestones::kAmounts.Includes(total)) << total;
}

TEST_F(AnalyticsTest, EachCounterSendsItsEventsInOrder) {
  struct Case {
    // A reference, so that Add works on the player's real counter and not on a copy.
    const StoredInt& counter;
    std::vector<std::string> events;
    /// Of the first event, after "on_login_day".
    std::string parameters;
  };
  const std::string place = R"(,"level":12,"ad_location":"GameWin")";
  // Builds on place, since the parameters are compared as one text and their order matters.
  const std::string placement = place + R"(,"placement":"GameWin")";
  const std::string levelEnd = R"(,"level":12,"time_play":41,"time":41,"booster_usage":2)";
  // Some names end in the level, as level_play_12 does, others in the counter's new total, as
  // inter_shown_1 does. The click on a purchase sends level 13 although the highest level is 12.
  const Case cases[] = {
      {PlayerData::TotalPlay,
       {"level_play", "level_start", "level_play_12"},
       R"(,"level":12,"total_coin_balance":0,"total_booster_balance":0)"},
      {PlayerData::TotalWin, {"level_win", "level_win_12"}, levelEnd},
      {PlayerData::TotalLose, {"level_lose", "level_lose_12"}, levelEnd},
      {PlayerData::CountTotalBoosterEarned,
       {"booster_earned"},
       R"(,"level":12,"booster_amount":1,"booster_location":"UseCoin","total_booster_balance":1)"},
      {PlayerData::CountTotalAdInterShown,
       {"inter_shown", "interstitial_show", "inter_shown_1"},
       placement},
      {PlayerData::CountTotalAdVideoCTC,
       {"reward_ctc", "reward_ctc_1", "adjust_test_event"},
       R"(,"level":12)"},
      {PlayerData::CountTotalAdVideoShown,
       {"reward_shown", "rewarded_video_show", "reward_shown_1", "adjust_test_event"},
       placement},
      {PlayerData::CountTotalAdVideoCompleted,
       {"reward_completed", "reward_completed_1", "adjust_test_event"},
       place},
      {PlayerData::CountTotalAdAppOpenShown, {"app_open_shown", "app_open_shown_1"}, ""},
      {PlayerData::CountTotalIAPClicked, {"iap_clicked"}, R"(,"level":13,"pack_name":"BillyPack")"},
  };
  GlobalSetting::UpdateAdLocation(AdLocation::GameWin);
  // Set once for all cases, so sending an event must not use these up: winning and losing both
  // report 41 and 2.
  Events().TimePlay = 41;
  Events().BoosterUsage = 2;
  Events().PackName = IAPPackName::BillyPack;
  Events().UpdateBoosterParams(1, BoosterLocation::UseCoin);
  for (const Case& each : cases) {
    // Leaves only this counter's events, so events[0] can be looked up by name.
    spy.Clear();
    each.counter.Add(1);
    EXPECT_EQ(EventNames(), each.events);
    EXPECT_EQ(ParametersOf(each.events[0]), R"({"on_login_day":0)" + each.parameters + "}");
  }
}

TEST_F(AnalyticsTest, CoinEventsCarryTheirOwnAmountAndPlace) {
  // The 1000 coins announced here are used up by 400 + 600, so both carry the shop's place and the
  // 25 after them carry None. Spending 360 in between takes nothing from the 1000.
  Events().UpdateCoinParams(1000, CoinLocation::ShopCoinPack1);
  PlayerData::CountTotalCoinSpend.Add(360);
  PlayerData::CountTotalCoinEarned.Add(400);
  PlayerData::CountTotalCoinEarned.Add(600);
  PlayerData::CountTotalCoinEarned.Add(25);

  std::vector<std::string> changes;
  for (const Json& event : spy.Calls(Service::Analytics, "LogEvent")) {
    const Json& sent = event["parameters"];
    changes.push_back(
        Format("{0} {1}", sent["coin_amount"].AsInt(), sent["coin_location"].AsString()));
  }
  EXPECT_THAT(changes,
              ElementsAre("360 None", "400 ShopCoinPack1", "600 ShopCoinPack1", "25 None"));
  EXPECT_THAT(ValuesOf("total_spent"), ElementsAre("360"));
}

TEST_F(AnalyticsTest, UserPropertiesAreSetAtTheirThresholds) {
  for (int i = 0; i < 10; ++i) {
    PlayerData::CountTotalAdVideoCompleted.Add(1);
    Events().OnTrackSkinUnlock("Sailor");
  }
  PlayerData::GameLoginDay.Set(3);
  // Ten videos and ten skins, but a value is sent only at 5 and 10 videos, and at 1, 5 and 10
  // skins.
  EXPECT_THAT(ValuesOf("ad_video_player"), ElementsAre("5", "10"));
  EXPECT_THAT(ValuesOf("user_skin_unlock"),
              ElementsAre("unlock_count_1", "unlock_count_5", "unlock_count_10"));
  EXPECT_THAT(ValuesOf("days_playing"), ElementsAre("3"));
  EXPECT_EQ(EventNames().back(), "game_login_day_3");
}

TEST_F(AnalyticsTest, RevenueAddsUpAndOnlyTheFirstPurchaseMakesAPayer) {
  // Stays set for both purchases, so each adds 4.99.
  Events().PackValue = 4.99;
  PlayerData::CountTotalIAPPurchased.Add(1);
  PlayerData::CountTotalIAPPurchased.Add(1);
  // AdMob gives revenue in millionths: 15,000 is 0.015 USD.
  AdjustManager::OnTrackAdMobAdRevenue({15'000, "USD"}, "network", "unit", "Banner");

  EXPECT_THAT(spy.Texts(Service::Attribution, "TrackEvent", "event"),
              ElementsAre("EVENT_PAYER", "EVENT_IAP_COMPLETED", "EVENT_IAP_COMPLETED"));
  EXPECT_THAT(ValuesOf("user_group"), ElementsAre("payer"));
  // The long number is 0.015 rounded to a float and widened to a double. EXPECT_DOUBLE_EQ is
  // strict enough to tell it from a plain 0.015.
  EXPECT_DOUBLE_EQ(UserData::Performance.UserValue, 2 * 4.99 + 0.014999999664723873);
}

}  // namespace
}  // namespace roost
