/*
 * Plays the rate prompt inside the running game and checks what it stores, what it asks of the
 * review service and at which levels it comes. One test wins its way to the prompt. The others
 * start from ReachQuietHome and either open the popup directly or call the chooser that may open
 * it. Ratings are read back from the preferences, and service calls from a ServiceSpy, which has
 * to exist before the calls are made.
 */
#include <gmock/gmock.h>

#include "data/config/preference_keys.h"
#include "data/player/player_data.h"
#include "economy/offers/auto_offer.h"
#include "economy/quiet_home.h"
#include "framework/global_setting.h"
#include "platform/storage/prefs.h"
#include "services/review/popup_call_to_rate.h"
#include "support/outside.h"

namespace roost {
namespace {

/// Wins level 10, which leads home to highest level 11: one of the rate prompt's levels.
constexpr char kWinToRatePrompt[] = R"(
  pref highest_level 10
  pref KEY_TUTORIAL_TASK 1
  pref KEY_MY_BIRD_OPENED 1
  until screen Home
  level 10
  until board
  solve
  wait 2
  solve
  until button PopupWin.OnClickHome
  press PopupWin.OnClickHome
  until button PopupFreeUnlockNewSkin.Close
  press PopupFreeUnlockNewSkin.Close
  until popup PopupCallToRate
  wait 1)";

/// Picks that many stars, from 1, and rates.
std::string Rate(int stars) {
  // RateStar.OnClick counts from 0, so Rate(5) presses star 4. The wait between the presses leaves
  // time for the rate button, which appears after a star is chosen.
  return "press RateStar.OnClick " + std::to_string(stars - 1) +
         "\n wait 1\n press PopupCallToRate.Rate\n wait 2";
}

// The default of -1 tells a key that was never stored from a stored 0.
int Stored(const char* key) { return Prefs::GetInt(key, -1); }

TEST(RatePrompt, ComesAfterAWinAndFiveStarsLeadToOneReview) {
  Driver game;
  const ServiceSpy spy;
  ASSERT_TRUE(Play(game, kWinToRatePrompt));
  ASSERT_TRUE(Play(game, Rate(5)));
  EXPECT_EQ(Stored(Const::GAME_RATE_COMPLETED), 1);
  EXPECT_EQ(Stored(Const::GAME_RATE_VALUE), 5);
  // A review takes two calls, a request and then a launch, and each must come exactly once.
  EXPECT_EQ(spy.Calls(Service::Review, "RequestReviewFlow").size(), 1);
  EXPECT_EQ(spy.Calls(Service::Review, "LaunchReviewFlow").size(), 1);
}

TEST(RatePrompt, FewerStarsAreStoredWithoutAReviewAndClosingStoresNothing) {
  struct Case {
    std::string taps;
    int completed, value;
  };
  const Case kCases[] = {
      {Rate(4), 1, 4},
      {Rate(1), 1, 1},
      {"press RateStar.OnClick 4\n press PopupCallToRate.Close\n wait 2", -1, -1},
  };
  Driver game;
  const ServiceSpy spy;
  ReachQuietHome(game, 7);
  for (const Case& each : kCases) {
    // Without this, the rating of 1 from the second case would still be stored when the third
    // expects -1.
    for (const char* key : {Const::GAME_RATE_COMPLETED, Const::GAME_RATE_VALUE}) Prefs::Delete(key);
    PopupCallToRate::Instance().Open({});
    ASSERT_TRUE(Play(game, "wait 1\n" + each.taps));
    EXPECT_FALSE(PopupCallToRate::IsOpen());
    EXPECT_EQ(Stored(Const::GAME_RATE_COMPLETED), each.completed) << each.taps;
    EXPECT_EQ(Stored(Const::GAME_RATE_VALUE), each.value) << each.taps;
    // The spy lives through the whole loop, so this also covers the cases before.
    EXPECT_THAT(spy.Calls(Service::Review, "RequestReviewFlow"), testing::IsEmpty());
  }
}

TEST(RatePrompt, AFailedReviewRequestLaunchesNothingAndKeepsTheRating) {
  Driver game;
  const ServiceSpy spy;
  ReachQuietHome(game, 7);
  PopupCallToRate::Instance().Open({});
  // The service is set to fail before the stars are pressed, so the request itself is recorded but
  // gets no usable answer.
  ASSERT_TRUE(Play(game, "service review fail\n wait 1\n" + Rate(5)));
  EXPECT_EQ(Stored(Const::GAME_RATE_VALUE), 5);
  EXPECT_EQ(spy.Calls(Service::Review, "RequestReviewFlow").size(), 1);
  EXPECT_THAT(spy.Calls(Service::Review, "LaunchReviewFlow"), testing::IsEmpty());
}

TEST(RatePrompt, LightsTheChosenStarsAndRevealsTheRateButtonOnce) {
  Driver game;
  ReachQuietHome(game, 7);
  PopupCallToRate::Instance().Open({});
  ASSERT_TRUE(Play(game, "wait 1\n press RateStar.OnClick 2\n wait 1"));
  const auto state = game.Execute("state");
  EXPECT_THAT(state["buttons"].ToString(), testing::HasSubstr("PopupCallToRate.Rate"));
  EXPECT_THAT(state["texts"].ToString(), testing::Not(testing::HasSubstr("Tap a star")));
  // OnClick 2 is the third star counted from 0, while CurrentStar counts from 1.
  EXPECT_EQ(PopupCallToRate::Instance().CurrentStar, 3);
}

TEST(RatePrompt, ComesAtEveryFifthLevelOnceALevelWasPlayedUntilRated) {
  struct Case {
    int level;
    bool isFirstOpen, isRated, opens;
  };
  // The prompt comes one past a multiple of five: at 6 and 11, but not at 7. The last two rows
  // keep level 6, which would open it, and change one flag each.
  constexpr Case kCases[] = {
      {6, false, false, true}, {7, false, false, false}, {11, false, false, true},
      {6, true, false, false}, {6, false, true, false},
  };
  Driver game;
  ReachQuietHome(game);
  Prefs::SetInt("KEY_MY_BIRD_OPENED", 1);
  for (const Case& each : kCases) {
    PlayerData::HighestLevel.Set(each.level);
    GlobalSetting::FirstOpen = each.isFirstOpen;
    // An unrated case stores 0 instead of deleting the key, so a stored 0 must count as not rated.
    Prefs::SetInt(Const::GAME_RATE_COMPLETED, each.isRated ? 1 : 0);
    AutoOffer::ChooseAutoOffer();
    EXPECT_EQ(PopupCallToRate::IsOpen(), each.opens) << each.level;
    // The row for level 7 expects no popup right after the row for level 6 opened one, so each
    // case has to clear up behind itself.
    GlobalSetting::ClearPopupBase();
  }
}

}  // namespace
}  // namespace roost
