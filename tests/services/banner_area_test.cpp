/*
 * Plays a scripted start of a level with many branches, once with the banner allowed by remote
 * settings and once without. It then compares world rectangles of the level's screen with those of
 * the banner, which lives on the persistent stage and not in that screen.
 */
#include <gmock/gmock.h>

#include "data/player/player_data.h"
#include "level/branch/tube.h"
#include "platform/scene/screens.h"
#include "platform/scene/stage.h"
#include "platform/ui/button.h"
#include "support/play.h"
#include "support/temp_folder.h"

namespace roost {
namespace {

/// A level of fourteen branches of five, the most that the level table holds.
constexpr char kFullestBoard[] = R"(until screen Home
    level 250
    until button PopupLevelTarget.Close
    press PopupLevelTarget.Close
    until board
    wait 1)";

TEST(BannerArea, HoldsTheBannersPlaceBelowTheFullestBoardAndItsButtons) {
  TempFolder data;
  // Written before the game starts. Forced ads are on and banners begin at level 1, so level 250
  // has one.
  data.Write("remote.json", R"({"is_hybrid": false, "initial_banner_ad_level": 1})");
  Driver game({.data = data.Path()});
  PlayerData::HighestLevel.Set(250);
  ASSERT_TRUE(Play(game, kFullestBoard));

  Node* area = Screens::Main()->Find("bannerArea");
  Node* banner = Stage::Persistent().Find("adBanner");
  ASSERT_TRUE(area && banner);
  ASSERT_TRUE(area->IsActive());
  ASSERT_TRUE(banner->IsActive()) << "the level shows its banner";
  // The higher of the two top edges, since the reserved area and the banner itself are separate
  // nodes and both must be cleared.
  const float top = std::max(area->WorldRect().max.y, banner->WorldRect().max.y);
  const std::vector<Tube*> branches = Screens::Main()->FindAll<Tube>();
  // Stops the test if branches are missing; over an empty list the loop below would pass without
  // checking anything.
  ASSERT_GE(branches.size(), 14U);
  for (const Tube* branch : branches) EXPECT_GE(branch->GetNode().WorldRect().min.y, top);
  for (const Button* button : Screens::Main()->Find("levelArea")->FindAll<Button>()) {
    // Buttons that are switched off may lie anywhere.
    if (button->GetNode().IsActive()) EXPECT_GE(button->GetNode().WorldRect().min.y, top);
  }
}

TEST(BannerArea, GivesItsPlaceBackWhereNoBannerShows) {
  Driver game;
  PlayerData::HighestLevel.Set(250);
  ASSERT_TRUE(Play(game, kFullestBoard));
  EXPECT_FALSE(Screens::Main()->Find("bannerArea")->IsActive()) << "as shipped, forced ads are off";
  // With the area hidden, the level reaches down to the bottom edge, y = 0.
  EXPECT_EQ(Screens::Main()->Find("levelArea")->WorldRect().min.y, 0);
}

}  // namespace
}  // namespace roost
