#include "data/player/player_data.h"
#include "data/player/user_data.h"
#include "platform/core/clock.h"
#include "platform/outside/ads/placeholder_ad.h"
#include "platform/outside/network.h"
#include "services/ads/iaa_manager.h"
#include "services/ads/rewarded_video.h"
#include "services/services_fixture.h"

namespace roost {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Half a second more than the countdown, so that the ad has surely ended when the wait is over.
constexpr double kWholeAd = PlaceholderAd::kCountdownSeconds + 0.5;

class AdsTest : public ServicesTest {
 protected:
  /// Starts past every threshold and gap, with forced ads on.
  void LaunchWithForcedAds() {
    // Set before the launch; level 3 would hold interstitials back.
    PlayerData::HighestLevel.Set(4);
    Launch(R"({"is_hybrid": false})");
    WallClock::Shift(12);
  }

  bool PlayVideo() {
    // Made at the first call and kept, so that a test can destroy it while its video is pending.
    if (!owner) owner = Node::Create("offer", &Stage::Persistent()).Add<Component>();
    return RewardedVideo::Play(
        *owner, AdLocation::MoreLive, [this] { ++earned; }, [this] { ++missed; });
  }

  /// Closes the card after `seconds`. False when there is none.
  static bool Watch(double seconds = 0.1) {
    AwaitServices(seconds);
    PlaceholderAd* card = OpenSheet<PlaceholderAd>();
    if (card) card->Close();
    // The second wait lets the effects of closing arrive before the caller checks its counts.
    AwaitServices();
    return card != nullptr;
  }

  /// Whether an interstitial shows now. Either way, its caller must go on exactly once.
  static bool InterShows() {
    int closed = 0;
    IAAManager::ShowInter([&] { ++closed; }, AdLocation::GameWin);
    const bool shown = Watch();
    // Holds for a refused ad as well: a caller that is not called back would leave the player
    // stuck.
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(IAAManager::IsShowingAd);
    return shown;
  }

  static bool AppOpenShows() {
    Engine::OnForeground()();
    return Watch();
  }

  static bool BannerShows() {
    AwaitServices();
    return std::ranges::any_of(Stage::Persistent().Children(), [](const Node* node) {
      return node->name == "adBanner" && node->IsActive();
    });
  }

  Ref<Component> owner;
  int earned = 0;
  int missed = 0;
};

TEST_F(AdsTest, AVideoPaysOnceOnClosingAndOnlyWhenWatchedToItsEnd) {
  Launch();
  EXPECT_TRUE(PlayVideo());
  // Closed before the countdown is over, so it counts as missed.
  EXPECT_TRUE(Watch(1));
  EXPECT_EQ(missed, 1);

  EXPECT_TRUE(PlayVideo());
  // Refused while the first is pending, and without a callback: missed is still 1 at the end.
  EXPECT_FALSE(PlayVideo());
  AwaitServices();
  const double gameTime = Time::Now();
  AwaitServices(kWholeAd);
  // Game time stands still while the card is open, and the reward waits for the closing.
  EXPECT_EQ(Time::Now(), gameTime);
  EXPECT_EQ(earned, 0);
  EXPECT_TRUE(Watch());
  EXPECT_GT(Time::Now(), gameTime);
  EXPECT_EQ(earned, 1);
  EXPECT_EQ(missed, 1);
  // Both videos were shown, but VideoCount takes in just the one watched to its end.
  EXPECT_EQ(PlayerData::CountTotalAdVideoShown.Get(), 2);
  EXPECT_EQ(UserData::Performance.VideoCount, 1);
}

TEST_F(AdsTest, AVideoThatCannotPlayPaysNothingAndBlocksNothing) {
  Launch();
  Network::SetReachable(false);
  // A refusal at once calls neither callback; the failure below, found out after a start, calls
  // missed.
  EXPECT_FALSE(PlayVideo());
  Network::SetReachable(true);

  Outside::SetMode("ads", ServiceMode::Fail);
  EXPECT_TRUE(PlayVideo());
  EXPECT_FALSE(Watch());
  EXPECT_EQ(missed, 1);
  EXPECT_FALSE(PlayVideo());

  Outside::SetMode("ads", ServiceMode::Ok);
  AwaitServices(5);
  Outside::SetMode("ads", ServiceMode::Slow);
  EXPECT_TRUE(PlayVideo());
  // With its owner gone the video still runs to its end, but neither callback is called, and the
  // showing flag must be cleared all the same.
  owner->GetNode().Destroy();
  EXPECT_TRUE(Watch(Outside::kSlowSeconds + kWholeAd));
  EXPECT_EQ(earned, 0);
  EXPECT_EQ(missed, 1);
  EXPECT_FALSE(IAAManager::IsShowingAd);
}

TEST_F(AdsTest, FailedLoadsAreRetriedEverMoreRarely) {
  Outside::SetMode("ads", ServiceMode::Fail);
  Launch();
  // The pause doubles up to 64 s and stays there. Each turn sees no load until one second before
  // the pause is over, then exactly one.
  for (const int pause : {2, 4, 8, 16, 32, 64, 64}) {
    spy.Clear();
    AwaitServices(pause - 1);
    EXPECT_THAT(spy.Calls(Service::MediatedAds, "Load"), IsEmpty()) << pause;
    AwaitServices(1.05);
    EXPECT_THAT(spy.Texts(Service::MediatedAds, "Load", "format"), ElementsAre("Rewarded"));
  }
}

TEST_F(AdsTest, AsShippedNoAdIsForced) {
  // Level and time are far past what the other tests need, so neither can be what holds the ads
  // back.
  PlayerData::HighestLevel.Set(50);
  Launch();
  WallClock::Shift(600);
  IAAManager::ShowBanner(true);
  // With || the next kind is tried only after the one before did not show, so passing means that
  // all three were tried.
  EXPECT_FALSE(InterShows() || AppOpenShows() || BannerShows());
}

TEST_F(AdsTest, EachGateHoldsAnInterstitialBack) {
  LaunchWithForcedAds();
  Network::SetReachable(false);
  EXPECT_FALSE(InterShows());
  Network::SetReachable(true);
  PlayerData::HighestLevel.Set(3);
  EXPECT_FALSE(InterShows());
  PlayerData::HighestLevel.Set(4);
  EXPECT_TRUE(InterShows());

  // One second short of the 90 s between two interstitials.
  WallClock::Shift(89);
  EXPECT_FALSE(InterShows());
  PlayVideo();
  Watch();
  // 100 s have now passed since the interstitial, so it is the video that holds this one back,
  // until 12 s after it.
  WallClock::Shift(11);
  EXPECT_FALSE(InterShows());
  WallClock::Shift(1);
  EXPECT_TRUE(InterShows());
}

TEST_F(AdsTest, RemovingAdsEndsAllButVideos) {
  LaunchWithForcedAds();
  EXPECT_TRUE(BannerShows());
  // The flag is inverted: false means that ads have been removed.
  PlayerData::IsNotRemoveAds.Set(false);
  IAAManager::ShowBanner(true);
  EXPECT_FALSE(InterShows() || AppOpenShows() || BannerShows());
  EXPECT_TRUE(PlayVideo());
}

TEST_F(AdsTest, TheMediationNetworkTakesOverAfterTheTwentyFirstInterstitial) {
  LaunchWithForcedAds();
  // With 20 counted, the first turn below shows number 21, from DirectAds, and the second number
  // 22, from MediatedAds.
  for (int i = 0; i < 20; ++i) UserData::AddInterCount(true);
  for (const Service network : {Service::DirectAds, Service::MediatedAds}) {
    spy.Clear();
    EXPECT_TRUE(InterShows());
    EXPECT_THAT(spy.Texts(network, "Show", "format"), ElementsAre("Interstitial"));
    EXPECT_THAT(EventNames(), testing::IsSupersetOf({"inter_shown", "ad_impression"}));
    WallClock::Shift(90);
  }
  Outside::SetMode("ads", ServiceMode::Fail);
  EXPECT_FALSE(InterShows());
  // 20 + 2: the failed one is not counted.
  EXPECT_EQ(UserData::Performance.InterCount, 22);
}

TEST_F(AdsTest, AnExpiredAppOpenAdIsReplaced) {
  LaunchWithForcedAds();
  // By now the loaded ad is too old to show. Its replacement does not show after 24 s more, but
  // does after 25.
  WallClock::Shift(4 * 3600);
  EXPECT_FALSE(AppOpenShows());
  WallClock::Shift(24);
  EXPECT_FALSE(AppOpenShows());
  WallClock::Shift(1);
  EXPECT_TRUE(AppOpenShows());
}

}  // namespace
}  // namespace roost
