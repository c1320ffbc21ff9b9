/*
 * Covers the managers that keep which themes and bird looks are bought and equipped. They write
 * each record to Prefs as JSON and read it back with LoadSaveData, so the tests check both the
 * stored text and the state after loading. The level reached decides what is offered next.
 */
#include <gtest/gtest.h>

#include "data/player/player_data.h"
#include "home/collection/bird_asset_manager.h"
#include "home/collection/theme_asset_manager.h"
#include "level/board/game_manager.h"
#include "platform/storage/prefs.h"
#include "platform/ui/image.h"
#include "support/play.h"

namespace roost {
namespace {

TEST(ThemeAssetManager, StoresWhatIsBoughtAndEquipped) {
  ThemeAssetManager& themes = ThemeAssetManager::Instance();
  EXPECT_EQ(Prefs::GetString("Saved"), R"({"Equipped":[0],"Bought":[0]})");

  const Theme& autumn = ThemeAssetManager::GetThemeById(1);
  EXPECT_FALSE(themes.IsThemeUnlocked(autumn));
  // Unlocking also equips, so no separate Equip is needed here.
  themes.Unlock(autumn);
  EXPECT_TRUE(themes.IsThemeUnlocked(autumn) && themes.IsThemeEquipped(autumn));
  EXPECT_EQ(Prefs::GetString("Saved"), R"({"Equipped":[1],"Bought":[0,1]})");
}

TEST(ThemeAssetManager, AnUnusableRecordGivesTheFirstTheme) {
  ThemeAssetManager& themes = ThemeAssetManager::Instance();
  // The three texts hold an unknown theme id, an empty list with no Bought, and JSON that breaks
  // off.
  for (const char* text : {R"({"Equipped":[7],"Bought":[0]})", R"({"Equipped":[]})", "{"}) {
    // Theme 1 is put on first, so a result of 0 can come only from loading the bad text.
    themes.Equip(ThemeAssetManager::GetThemeById(1));
    Prefs::SetString("Saved", text);
    themes.LoadSaveData();
    EXPECT_EQ(themes.CurrentTheme().themeId, 0) << text;
  }
}

TEST(UIThemeController, TheDarkSettingShowsFromTheNextScreenOn) {
  // The node is looked up on every call because playing a level again builds its screen anew.
  const auto look = [] {
    return GameManager::Instance().GetNode().Find("themeLook")->Get<Image>()->GetPicture().Name();
  };
  Driver game;
  PlayerData::IdTheme.Set(1);
  ASSERT_TRUE(Play(game, "level 3\n wait 1\n until board"));
  EXPECT_EQ(look(), "backgrounds/level_dusk");

  PlayerData::IdTheme.Set(0);
  // The setting alone leaves the present screen as it was built.
  EXPECT_EQ(look(), "backgrounds/level_dusk");
  ASSERT_TRUE(Play(game, "level 3\n wait 1\n until board"));
  EXPECT_EQ(look(), "backgrounds/level_light");
}

TEST(BirdAssetManager, MendsAShortRecordAndIgnoresUnknownTypes) {
  // Bird 1 has an empty Equipped list and no Bought list, so it falls back to look 0.
  Prefs::SetString("Bird_Saved", R"({"Equipped":[[1],[]],"Bought":[[0,1]]})");
  BirdAssetManager& looks = BirdAssetManager::Instance();
  EXPECT_EQ(looks.CurrentBirdAsset(0).birdAssetId, 1);
  EXPECT_EQ(looks.CurrentBirdAsset(1).birdAssetId, 0);

  const BirdAsset& look = BirdAssetManager::GetBirdAssetBy(11, 12);
  looks.Unlock(11, look);
  looks.Unlock(12, look);
  // Loading again shows that the unlock of type 11 was stored and that type 12 left nothing
  // behind.
  looks.LoadSaveData();
  EXPECT_TRUE(looks.IsBirdUnlocked(11, look) && looks.IsBirdEquipped(11, look));
  EXPECT_FALSE(looks.IsBirdUnlocked(12, look));
}

TEST(AssetManagers, TheNextUnlockFollowsTheLevel) {
  ThemeAssetManager& themes = ThemeAssetManager::Instance();
  BirdAssetManager& looks = BirdAssetManager::Instance();
  const struct {
    int level, theme, birdType;
  } cases[] = {{5, 1, 0}, {10, 1, 0}, {11, 1, 1}, {30, 2, 1}, {31, 2, 2}, {500, -1, -1}};

  // A bird type's last level is included: type 0 holds at 10 and type 1 starts at 11. At 500
  // nothing is left, which reads as -1.
  for (const auto& [level, theme, birdType] : cases) {
    PlayerData::HighestLevel.Set(level);
    themes.UpdateThemeProcess();
    looks.UpdateBirdAssetProcess();
    EXPECT_EQ(themes.ProcessTheme() ? themes.ProcessTheme()->themeId : -1, theme) << level;
    EXPECT_EQ(looks.GetBirdTypeOfProcessBirdAsset(), birdType) << level;
  }
}

}  // namespace
}  // namespace roost
