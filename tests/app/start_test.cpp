/*
 * Starts the game on saves and content in various states and checks what the player is shown and
 * what survives. Most tests take two runs over one temporary folder: the first builds up progress
 * and ends, often by a kill, and the second starts from what is left on disk. Between or during
 * the runs the test may damage the log or fill the disk. Coins set to 1234 serve as the mark to
 * look for afterwards.
 */
#include <gmock/gmock.h>

#include "data/player/player_data.h"
#include "framework/screens/manager.h"
#include "platform/core/content.h"
#include "platform/core/fault.h"
#include "platform/core/format.h"
#include "support/damage.h"
#include "support/full_disk.h"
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
    // The coins are set outside a frame, so one more frame runs before the kill to let them reach
    // the save.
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
    // The overlay replaces the level table and has to be in place before the game is started.
    Content::SetOverlay(content.Path());
    Driver game;
    // The fault comes out of Play as an exception, and its message must name the file, the row and
    // the 15 branches the table asks for.
    EXPECT_THAT([&] { Play(game, "wait 1"); },
                testing::ThrowsMessage<FatalError>(testing::HasSubstr(
                    "tables/levels.json: row 1 cannot be played: wave 1: 15 branches")));
    EXPECT_FALSE(Manager::MainController());
  }));
}

TEST(Start, ADamagedSaveIsToldOfAndPlayGoesOn) {
  const TempFolder data;
  ASSERT_TRUE(InOwnRun([&] {
    Driver game({.data = data.Path()});
    ASSERT_TRUE(Play(game, "pref highest_level 7\n until screen Home"));
    PlayerData::TotalCoin.Set(1234);
    game.RunFrame();
    KillRun();
  }));
  // The damage is done between the runs, when no game has the log open.
  ASSERT_TRUE(DamageFirstLogFrame(data.File("prefs.db-wal")));
  ASSERT_TRUE(InOwnRun([&] {
    Driver game({.data = data.Path()});
    ASSERT_TRUE(
        Play(game,
             "wait 1\n expect text \"Part of your saved progress was damaged. A copy is kept.\"\n"
             "until loaded"));
  }));
  EXPECT_TRUE(std::filesystem::exists(data.File("prefs.db.damaged-1-wal")));
}

/// Whether `text` shows at some moment in the next `seconds`.
bool ShowsWithin(Driver& game, const std::string& text, int seconds) {
  // Looks twice a second, so 2 seconds make 4 looks and 60 make 120. A failed look is no test
  // failure, just a reason to wait on.
  for (int half = 0; half < 2 * seconds; ++half) {
    if (Play(game, Format("wait 0.5\n expect text \"{0}\"", text))) return true;
  }
  return false;
}

TEST(Start, AFullDiskIsToldOfAndTheProgressSavedOnceThereIsRoom) {
  const std::string full = "Disk full: progress can't be saved until there's space.";
  const TempFolder data;
  ASSERT_TRUE(InOwnRun([&] {
    Driver game({.data = data.Path()});
    ASSERT_TRUE(Play(game, "pref highest_level 7\n until screen Home"));
  }));
  ASSERT_TRUE(InOwnRun([&] {
    // Declared ahead of the driver, so the disk is full from the first frame. The optional lets
    // the test free it in the middle of the run.
    std::optional<FullDisk> disk(0);
    Driver game({.data = data.Path()});
    EXPECT_TRUE(ShowsWithin(game, full, 2));
    ASSERT_TRUE(Play(game, "until screen Home\n wait 10"));
    PlayerData::TotalCoin.Set(1234);
    EXPECT_TRUE(ShowsWithin(game, full, 60)) << "as a reminder";
    disk.reset();
    EXPECT_TRUE(ShowsWithin(game, "Progress is being saved again.", 5));
    // Killed as soon as the message shows, so the coins have to be on disk by the time the player
    // is told so.
    KillRun();
  }));
  ASSERT_TRUE(InOwnRun([&] {
    Driver game({.data = data.Path()});
    ASSERT_TRUE(Play(game, "until screen Home\n expect text 1234"));
  }));
}

}  // namespace
}  // namespace roost
