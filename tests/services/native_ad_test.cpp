/*
 * Places a native ad panel or a banner area on the persistent stage and checks what is visible and
 * what was asked of the ad service. The panel starts with its loading part, swaps it for the ad
 * once one arrives, and tries again after longer and longer pauses when a load fails. Some tests
 * hand ads to the panel directly, to fix their texts and icons.
 */
#include "data/config/app_config.h"
#include "data/player/player_data.h"
#include "framework/action_event.h"
#include "platform/scene/stage.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "services/ads/native/ad_mob_native_manager.h"
#include "services/ads/native/banner_container_controller.h"
#include "services/services_fixture.h"

namespace roost {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

class NativeAdTest : public ServicesTest {
 protected:
  AdMobNativeManager& PlacePanel() {
    // The services have to run before the panel is made. The caller gets it before any waiting, so
    // it can still look at the loading state or switch the service to failing.
    Launch();
    return Template("services/native_ad_panel")
        .Instantiate<AdMobNativeManager>(Stage::Persistent());
  }

  static bool IsShown(const AdMobNativeManager& panel, const char* part) {
    // Looks at the part's own switch, whatever its parents are set to.
    return panel.GetNode().Find(part)->IsActiveSelf();
  }

  static std::string TextOf(const AdMobNativeManager& panel, const char* part) {
    return panel.GetNode().Find(part)->Get<Label>()->PlainText();
  }

  std::vector<std::string> Loads() const {
    std::vector<std::string> formats = spy.Texts(Service::DirectAds, "Load", "format");
    // Other formats can load through the same service, so they are taken out before counting.
    std::erase_if(formats, [](const std::string& format) { return format != "Native"; });
    return formats;
  }
};

TEST_F(NativeAdTest, ShowsTheAdLiterallyAndRegistersItsViewsInOrder) {
  AdMobNativeManager& panel = PlacePanel();
  EXPECT_TRUE(IsShown(panel, "AdLoading"));
  AwaitServices();
  EXPECT_FALSE(IsShown(panel, "AdLoading"));
  EXPECT_TRUE(IsShown(panel, "AdLoaded"));
  EXPECT_EQ(TextOf(panel, "AdHeadline"), Label::Translate("txt_placeholder_ad"));
  EXPECT_TRUE(panel.GetNode().Find("AdIconTexture")->Get<Image>()->GetPicture());
  EXPECT_THAT(spy.Texts(Service::DirectAds, "Register", "part"),
              ElementsAre("icon", "headline", "body"));
}

TEST_F(NativeAdTest, OnlyTheLastOfTwoAdsIsShownAndTheFirstIsGivenBack) {
  AdMobNativeManager& panel = PlacePanel();
  AwaitServices();
  // Forgets what the panel did while it loaded its own ad.
  spy.Clear();
  const Picture icon = Picture::Load("icons/coin");
  panel.HandleNativeAdLoaded(std::make_shared<NativeAd>("unit", icon, "<b>first</b>", "one"));
  panel.HandleNativeAdLoaded(std::make_shared<NativeAd>("unit", icon, "<b>second</b>", "two"));
  // Two ads are given back: the one that the panel had loaded itself and "first", as soon as it is
  // replaced.
  EXPECT_THAT(spy.Calls(Service::DirectAds, "Destroy"), SizeIs(2));
  AwaitServices();
  EXPECT_EQ(TextOf(panel, "AdHeadline"), "<b>second</b>") << "an advertiser's words are no markup";
  EXPECT_EQ(TextOf(panel, "AdBody"), "two");
}

TEST_F(NativeAdTest, AnAdWithoutAnIconHidesThePanelAndThePlaceholder) {
  AdMobNativeManager& panel = PlacePanel();
  AwaitServices();
  // An empty Picture stands for the absent icon. The panel shows nothing then, not even the
  // loading part.
  panel.HandleNativeAdLoaded(std::make_shared<NativeAd>("unit", Picture(), "headline", "body"));
  AwaitServices();
  EXPECT_FALSE(IsShown(panel, "AdLoading"));
  EXPECT_FALSE(IsShown(panel, "AdLoaded"));
}

TEST_F(NativeAdTest, APlayerWhoBoughtNoMoreAdsSeesNoPanel) {
  PlayerData::IsNotRemoveAds.Set(false);
  AdMobNativeManager& panel = PlacePanel();
  AwaitServices();
  EXPECT_FALSE(panel.GetNode().IsActiveSelf());
  EXPECT_THAT(Loads(), SizeIs(0));
}

TEST_F(NativeAdTest, FailedLoadsAreRetriedAfterEverLongerPauses) {
  AdMobNativeManager& panel = PlacePanel();
  // Set before any time passes, so that the very first load fails too.
  Outside::SetMode(Service::DirectAds, ServiceMode::Fail);
  // Tried again after 2, 4, 8, 16 and then 32 s, each time with one loader.
  double elapsed = 0;
  // With the pauses added up, loads start at about 0, 2, 6, 14 and 30 s. The checks fall between
  // these times, the first at 1.5 s, when one load has been made.
  for (const auto [at, loads] : {std::pair{1.5, 1}, {2.5, 2}, {6.5, 3}, {14.5, 4}, {31.0, 5}}) {
    // The times in the table count from the start, so only the difference is waited for.
    AwaitServices(at - elapsed);
    elapsed = at;
    EXPECT_THAT(Loads(), SizeIs(loads)) << at << " s";
  }
  EXPECT_TRUE(IsShown(panel, "AdLoading"));

  Outside::SetMode(Service::DirectAds, ServiceMode::Ok);
  // From 31 s to 63 s, past the sixth load at about 62 s, which now succeeds.
  AwaitServices(32);
  EXPECT_THAT(Loads(), SizeIs(6));
  EXPECT_TRUE(IsShown(panel, "AdLoaded"));
}

TEST_F(NativeAdTest, TheBannerAreaHidesWhereNoBannerMayShow) {
  struct Case {
    bool isHybrid;
    int level;
    bool isRemoveAds, stays;
  };
  // The second case is the one that keeps its area; each of the others changes one of its values.
  // Level 19 is just below the 20 set at launch.
  constexpr Case kCases[] = {
      {true, 50, false, false},
      {false, 50, false, true},
      {false, 19, false, false},
      {false, 50, true, false},
  };
  Launch(R"({"initial_banner_ad_level": 20})");
  for (const Case& each : kCases) {
    // All three are set in every turn, because the case that stays leaves IsHybrid switched on.
    AppConfig::IsHybrid = each.isHybrid;
    PlayerData::HighestLevel.Set(each.level);
    PlayerData::IsNotRemoveAds.Set(!each.isRemoveAds);
    Node& area = Node::Create("banner area", &Stage::Persistent());
    area.Add<BannerContainerController>();
    AwaitServices();
    EXPECT_EQ(area.IsActiveSelf(), each.stays) << each.isHybrid << each.level << each.isRemoveAds;
    if (!each.stays) continue;
    // Changing the setting later does not hide an area already placed; the event below does, at
    // once and without a frame in between.
    AppConfig::IsHybrid = true;
    AwaitServices();
    EXPECT_TRUE(area.IsActiveSelf()) << "it keeps its place until its screen is built again";
    ActionEvent::OnHideBannerContainer();
    EXPECT_FALSE(area.IsActiveSelf());
  }
}

}  // namespace
}  // namespace roost
