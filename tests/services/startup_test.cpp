/*
 * Launches the managers while the outside services are reachable, offline, failing or slow, and
 * checks that loading still ends with the right configuration and events. Service modes and
 * reachability are set before Launch, since the services are first asked during it.
 */
#include "data/config/app_config.h"
#include "data/player/player_data.h"
#include "platform/outside/network.h"
#include "services/ads/iaa_manager.h"
#include "services/services_fixture.h"

namespace roost {
namespace {

using testing::Contains;
using testing::IsEmpty;

// The shipped value is true, so IsHybrid turning false shows that the remote values were applied.
constexpr const char* kForcedAds = R"({"is_hybrid": false})";

class StartupTest : public ServicesTest {
 protected:
  static bool IsLoaded() { return AppConfig::FirebaseLoaded && IAAManager::CanLoadAds; }
};

TEST_F(StartupTest, AsShippedForcedAdsStayOff) {
  Launch();
  EXPECT_TRUE(IsLoaded());
  EXPECT_TRUE(AppConfig::IsHybrid);
}

TEST_F(StartupTest, OfflineItLoadsWithoutRemoteValuesAndStillSendsEvents) {
  Network::SetReachable(false);
  Launch(kForcedAds);
  EXPECT_TRUE(IsLoaded());
  EXPECT_TRUE(AppConfig::IsHybrid);
  PlayerData::TotalPlay.Add(1);
  EXPECT_THAT(EventNames(), Contains("level_play"));
  // The build number is set as a user property once for each event, so the two counts must match.
  EXPECT_THAT(ValuesOf("build_number"), testing::SizeIs(EventNames().size()));
}

TEST_F(StartupTest, WithEveryServiceFailingItLoadsAndDropsEvents) {
  for (const char* name : {"analytics", "remote", "ads"}) Outside::SetMode(name, ServiceMode::Fail);
  Launch(kForcedAds);
  EXPECT_TRUE(IsLoaded());
  EXPECT_TRUE(AppConfig::IsHybrid);
  PlayerData::TotalPlay.Add(1);
  EXPECT_THAT(EventNames(), IsEmpty());
}

TEST_F(StartupTest, WaitsForALaggingCheckButNotForALaggingFetch) {
  for (const char* name : {"analytics", "remote"}) Outside::SetMode(name, ServiceMode::Slow);
  Launch(kForcedAds);
  // Launch waits half a second, which is too short for a slow answer, so loading still hangs on
  // the check.
  EXPECT_FALSE(AppConfig::FirebaseLoaded);
  AwaitServices(Outside::kSlowSeconds);
  EXPECT_TRUE(IsLoaded());
  // Loading ends after the first slow answer with the shipped value in place. The fetched value
  // arrives only with the second wait.
  EXPECT_TRUE(AppConfig::IsHybrid);
  AwaitServices(Outside::kSlowSeconds);
  EXPECT_FALSE(AppConfig::IsHybrid);
}

TEST_F(StartupTest, TheFirstStartLevelsStickAndABadNumberGivesTheDefault) {
  Launch(R"({"initial_banner_ad_level": 3, "initial_inter_ad_level": "6",
             "inter_frequency_time": "soon", "initial_collapsive_ad_level": 99999999999})");
  const AppConfig& config = AppConfig::Instance();
  // "soon" is no number and 99999999999 does not fit 32 bits, so both fall back to their defaults,
  // 90 and 3. The quoted "6" is read as a number.
  EXPECT_EQ(config.AdFrequencyTime(), 90);
  EXPECT_EQ(config.InitialCollapsiveLevel, 3);

  Launch(
      R"({"initial_banner_ad_level": 2, "initial_inter_ad_level": 8, "inter_frequency_time": 30})");
  // The second launch offers 2 and 8, but the levels of the first start, 3 and 6, stay. The ad
  // frequency does follow the new value.
  EXPECT_EQ(config.InitialBannerLevel(), 3);
  EXPECT_EQ(config.InitialInterstitialLevel(), 6);
  EXPECT_EQ(config.AdFrequencyTime(), 30);
}

}  // namespace
}  // namespace roost
