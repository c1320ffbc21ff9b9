#include <gmock/gmock.h>

#include "data/player/player_data.h"
#include "framework/screens/manager.h"
#include "platform/core/content.h"
#include "platform/core/fault.h"
#include "support/play.h"
#include "support/temp_folder.h"

namespace roost {
namespace {

TEST(Start, AKilledGameComesBackWithItsState) {
  const TempFolder data;
  ASSERT_TRUE(InOwnRun([&] {
    Driver game({.data = data.Path()});
    ASSERT_TRUE(Play(game, "pref highest_level 7\n until screen Home"));
    PlayerData::TotalCoin.Set(1234);
    game.RunFrame();
    KillRun();
  }));
  ASSERT_TRUE(InOwnRun([&] {
    Driver game({.data = data.Path(), .now = "2025-03-06T00:10:00"});
    ASSERT_TRUE(Play(game, "until screen Home\n expect text Level 7\n expect text 1234"));
    EXPECT_EQ(PlayerData::GameLoginDay.Get(), 1);
  }));
}

TEST(Start, ALevelThatCannotBePlayedEndsTheGameBeforeAnyScreen) {
  const TempFolder content;
  content.Write("tables/levels.json",
                R"([{"level":"1","branch":"15","branchSlot":"2","data":"0,0","move":""}])");
  ASSERT_TRUE(InOwnRun([&] {
    Content::SetOverlay(content.Path());
    Driver game;
    EXPECT_THAT([&] { Play(game, "wait 1"); },
                testing::ThrowsMessage<FatalError>(testing::HasSubstr(
                    "tables/levels.json: row 1 cannot be played: wave 1: 15 branches")));
    EXPECT_FALSE(Manager::MainController());
  }));
}

}  // namespace
}  // namespace roost
