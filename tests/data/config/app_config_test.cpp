/*
 * Checks when ads may load and show, how a spin's price climbs, and how a bad member in the config
 * file is reported. The tests steer AppConfig through stored player values or a content overlay.
 */
#include "data/config/app_config.h"

#include <gmock/gmock.h>

#include "data/player/player_data.h"
#include "platform/core/content.h"
#include "support/temp_folder.h"

namespace roost {
namespace {

TEST(AppConfig, AdGatesFollowTheLevelAndTheStoredOverride) {
  AppConfig& config = AppConfig::Instance();
  PlayerData::HighestLevel.Set(3);
  EXPECT_TRUE(config.CanLoadInter());
  EXPECT_FALSE(config.CanShowInter());
  PlayerData::HighestLevel.Set(7);
  EXPECT_TRUE(config.CanShowInter());
  // Level 7 was enough a moment ago; the stored 8 now overrides that gate, so the same player is
  // refused.
  config.SetInitialInterstitialLevel(8);
  EXPECT_FALSE(config.CanShowInter());
}

TEST(AppConfig, SpinPricesRiseToACeiling) {
  // Each price is read before the count grows, so the second 1200 proves the ceiling.
  for (const int price : {0, 200, 500, 800, 1200, 1200}) {
    EXPECT_EQ(AppConfig::Instance().PriceToSpinBirdSkin(), price);
    PlayerData::GachaSkinBirdFirstTime.Add(1);
  }
}

TEST(AppConfig, AMistakeInTheFileIsFatalAndNamed) {
  const TempFolder content;
  content.Write("config/app.json", R"({"InitalCoin": 5})");
  Content::SetOverlay(content.Path());
  EXPECT_THAT(AppConfig::Instance,
              testing::ThrowsMessage<FatalError>("config/app.json: unknown member \"InitalCoin\""));
}

}  // namespace
}  // namespace roost
