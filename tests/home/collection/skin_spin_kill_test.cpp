#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "data/config/game_config.h"
#include "data/player/player_data.h"
#include "framework/popups/popup_manager.h"
#include "home/collection/bird_skin_manager.h"
#include "support/play.h"
#include "support/temp_folder.h"

namespace roost {
namespace {

namespace fs = std::filesystem;

/// From the tap to the token bar showing what the duplicate earned.
constexpr double kSpinTime = 8;

/// The database and its log, as a kill at this moment would leave them.
std::string SavedBytes(const fs::path& folder) {
  std::ostringstream bytes;
  for (const char* file : {"prefs.db", "prefs.db-wal"})
    bytes << std::ifstream(folder / file).rdbuf();
  return bytes.str();
}

TEST(SkinSpinSlow, ADuplicateSurvivesAKillAtEveryFrame) {
  const TempFolder data;
  const TempFolder kills;
  ASSERT_TRUE(InOwnRun([&] {
    Driver game({.data = data.Path()});
    PlayerData::TotalCoin.Set(1000);
    PlayerData::ShardToken.Set(95);
    PlayerData::GachaSkinBirdFirstTime.Set(1);
    PlayerData::HighestLevel.Set(6);
    PlayerData::IsTutorialTaskShown.Set(true);
    GameConfig::MyBirdOpened.Set(true);
    ASSERT_TRUE(Play(game, "until screen Home\n wait 3"));
    PopupManager::Instance().DiscardAll();
    // Whichever bird the spin lands on, its first skin is a duplicate.
    for (int bird = 0; bird < 3; ++bird) BirdSkinManager::GiveSkin(bird, 1);
    ASSERT_TRUE(Play(game, "press ButtonHomeSystem.OnClickButton 1\n wait 1.5"));
    game.RunFrame();
    fs::copy(data.Path(), kills.File("before"));
    ASSERT_TRUE(Play(game, "press PopupProfile.GachaBirdSkin"));
    std::string saved = SavedBytes(data.Path());
    for (int frame = 0; frame < kSpinTime * 60; ++frame) {
      game.RunFrame();
      const std::string now = SavedBytes(data.Path());
      if (std::exchange(saved, now) != now)
        fs::copy(data.Path(), kills.File(std::to_string(frame)));
    }
    EXPECT_EQ(PlayerData::ShardToken.Get(), 105);
  }));

  int restarts = 0;
  for (const fs::path& folder : fs::directory_iterator(kills.Path())) {
    ++restarts;
    EXPECT_TRUE(InOwnRun([&] {
      Driver game({.data = folder});
      ASSERT_TRUE(Play(game, "until screen Home\n wait 3"));
      const bool spun = PlayerData::GachaSkinBirdFirstTime.Get() == 2;
      EXPECT_EQ(PlayerData::TotalCoin.Get(), spun ? 800 : 1000);
      EXPECT_EQ(PlayerData::ShardToken.Get(), spun ? 105 : 95);
    })) << "killed at frame "
        << folder.filename();
  }
  // Before the spin, and at least the reveal and the tokens' arrival.
  EXPECT_GE(restarts, 3);
}

}  // namespace
}  // namespace roost
