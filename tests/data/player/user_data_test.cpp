/*
 * Checks that each start counts as a loss until a win takes it back, and that a second UserData
 * sees only saved changes.
 */
#include "data/player/user_data.h"

#include <gtest/gtest.h>

#include "platform/storage/prefs.h"

namespace roost {
namespace {

TEST(UserData, AStartIsALossUntilWonAndOnlySavedChangesLast) {
  Prefs::SetString("USER_PERFORMANCE", R"({"Play": "many"})");
  Node::Create("").Add<UserData>();
  for (int start = 0; start < 3; ++start) UserData::AddPlay(true);
  EXPECT_EQ(UserData::Performance.LoseStreak, 3);
  UserData::AddWin(true);
  UserData::AddWin(true);
  // The false leaves this change unsaved, so the next UserData reads 0 gold.
  UserData::AddGoldEarn(5, false);

  Node::Create("").Add<UserData>();
  // Two wins in three plays are 66.6 percent, cut to 66.
  EXPECT_EQ(UserData::WinRate(), 66);
  EXPECT_EQ(UserData::Performance.Lose, 1);
  EXPECT_EQ(UserData::Performance.LoseStreak, 0);
  EXPECT_EQ(UserData::Performance.GoldEarn, 0);
  EXPECT_TRUE(DateTime::Parse(UserData::Performance.LastTimePlay));
  EXPECT_TRUE(Prefs::Has("USER_PERFORMANCE.unreadable"));
}

}  // namespace
}  // namespace roost
