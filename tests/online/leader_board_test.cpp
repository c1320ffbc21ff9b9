/*
 * Runs the ranking screen against a backend kept in a temporary database. The fixture adds other
 * players straight to that database, the game then reaches a quiet home screen and opens the rank
 * tab, and the tests read the rows and texts from the driver's state report. The player's own row
 * appears only after the game has logged in, which opening the tab brings about. Players must be
 * added before the tab is opened, since the rows are loaded at that point.
 */
#include <gmock/gmock.h>

#include "data/config/const.h"
#include "economy/quiet_home.h"
#include "online/backend/play_fab_manager.h"
#include "online/ranking/popup_leader_board.h"
#include "online/social_sheet.h"
#include "platform/outside/backend/account_store.h"
#include "platform/ui/label.h"
#include "support/temp_folder.h"

namespace roost {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

constexpr char kRankTab[] = "press ButtonHomeSystem.OnClickButton 4\n wait 4";
constexpr char kPlayTab[] = "press ButtonHomeSystem.OnClickButton 2";
constexpr char kMoreToCome[] = "More players will show here as they join.";

class LeaderBoard : public testing::Test {
 protected:
  /// Players who reached these levels, and climbed these many this week.
  void AddOthers(const std::vector<std::pair<int, int>>& levels) {
    // Opens the same file that the game uses as its backend, so these players are there for the
    // game to load.
    AccountStore others(temp.File("backend.db"));
    for (int i = 0; i < std::ssize(levels); ++i) {
      const std::string id = others.FindOrCreate("other" + std::to_string(i));
      // The stored name carries a \"#\" and digits after the visible part; the rows show only what
      // comes before it.
      others.SetDisplayName(id, Format("Bird{0}#010101", i));
      others.SetStatistic(id, Const::KEY_LEADER_BOARD_HIGH_LEVEL, levels[i].first);
      others.SetStatistic(id, Const::KEY_LEADER_BOARD_HIGH_LEVEL_WEEKLY, levels[i].second);
    }
  }

  /// Each row of the tab on screen as "place name value".
  std::vector<std::string> Ranks() {
    std::vector<std::string> rows;
    // Held in a variable because the loop refers to rows inside it; they must live until the last
    // one is formatted.
    const Json state = game.Execute("state");
    for (const Json& row : state["ranks"].Items()) {
      rows.push_back(Format("{0} {1} {2}", row["place"].AsInt(), row["name"].AsString(),
                            row["value"].AsInt()));
    }
    return rows;
  }

  std::string Texts() { return game.Execute("state")["texts"].ToString(); }

  /// The name that the player's account gave them.
  static std::string Me() { return "User" + PlayFabManager::Instance().myID.substr(11); }

  // Declared before the driver, whose setup uses its path, and therefore also destroyed after it.
  TempFolder temp;
  Driver game{{.backend = temp.File("backend.db")}};
};

TEST_F(LeaderBoard, RanksEverybodyOnThePodiumAndInTheList) {
  AddOthers({{80, 3}, {60, 9}, {40, 1}, {30, 0}, {20, 2}, {10, 4}});
  ReachQuietHome(game, 25);
  ASSERT_TRUE(Play(game, kRankTab));
  const auto ranks = Ranks();
  ASSERT_EQ(ranks.size(), 7);
  EXPECT_EQ(ranks[0], "1 Bird0 80");
  // The player's 25 falls between 30 and 20, which puts them fifth of seven.
  EXPECT_EQ(ranks[4], "5 " + Me() + " 25");
  EXPECT_EQ(ranks[6], "7 Bird5 10");

  // The podium holds three, the list the other four: medals above, numbers below.
  LoopListView* list = PopupLeaderBoard::Instance().GetNode().FindAll<LoopListView>().front();
  const auto shown = list->ShownItems();
  ASSERT_EQ(shown.size(), 4);
  Node& fourth = *shown.front().second;
  // The list begins where the podium ends, so its first row is place 4 and shows a number instead
  // of a medal.
  EXPECT_EQ(fourth.Find("ratingText")->Get<Label>()->Text(), "4");
  EXPECT_FALSE(fourth.Find("iconRating_Image")->IsActive());
  EXPECT_THAT(Texts(), HasSubstr("Lv.80"));
  EXPECT_THAT(Texts(), Not(HasSubstr(kMoreToCome)));

  ASSERT_TRUE(Play(game, "press PopupLeaderBoard.OnClickWeekly\n wait 1"));
  // Sorted by the second number of each pair. Bird3 and the player both climbed nothing, yet they
  // get places of their own, 6 and 7.
  EXPECT_THAT(Ranks(), ElementsAre("1 Bird1 9", "2 Bird5 4", "3 Bird0 3", "4 Bird4 2", "5 Bird2 1",
                                   "6 Bird3 0", "7 " + Me() + " 0"));
  EXPECT_THAT(Texts(), HasSubstr("Levels climbed this week"));
  EXPECT_THAT(Texts(), HasSubstr("+9"));

  ASSERT_TRUE(Play(game, "press PopupLeaderBoard.OnClickFriends\n wait 0.5"));
  EXPECT_THAT(Texts(), HasSubstr("Coming soon!"));
  // The friends tab has nothing to show, so pressing it must leave the weekly tab selected.
  EXPECT_EQ(PopupLeaderBoard::Instance().ShownTab(), Leaderboards::kWeekly);

  // A place on the podium opens its player's card, as a row does: the podium's three come first.
  ASSERT_TRUE(Play(game, "press Rating.OnClickViewProfile 0\n until popup Popup_Profile\n wait 1"));
  // Index 0 is first place on the weekly tab, which is Bird1 with 9.
  EXPECT_THAT(Texts(), HasSubstr("Bird1"));
  ASSERT_TRUE(Play(game, "press Popup_Profile.Close\n wait 1"));
  // A row's card has the player's total level and nothing to edit.
  ASSERT_TRUE(Play(game, "press Rating.OnClickViewProfile 3\n until popup Popup_Profile\n wait 1"));
  const Json state = game.Execute("state");
  EXPECT_THAT(state["texts"].ToString(), HasSubstr("Bird4"));
  // Bird4 is listed with 2 levels this week, but the card shows the 20 reached in all.
  EXPECT_THAT(state["texts"].ToString(), HasSubstr("Level 20"));
  // Another player's card must not offer the button that edits a profile.
  EXPECT_THAT(state["buttons"].ToString(), Not(HasSubstr("OnClickSettingProfileButton")));
}

TEST_F(LeaderBoard, ALongNameOrAnIdFitsItsPlace) {
  // A social name has no limit, and a player without a name shows their id of 16 characters.
  AddOthers({{80, 3}, {70, 2}, {60, 1}, {50, 0}});
  AccountStore others(temp.File("backend.db"));
  // These keys exist already, so the calls find the accounts made above and rename them instead of
  // adding players.
  others.SetDisplayName(others.FindOrCreate("other0"), "Maximiliane Wunderlich-Oberhausen#010101");
  others.SetDisplayName(others.FindOrCreate("other3"), "");
  ReachQuietHome(game, 25);
  ASSERT_TRUE(Play(game, kRankTab));
  ASSERT_EQ(Ranks().size(), 5);
  int names = 0;
  for (const Label* name : PopupLeaderBoard::Instance().GetNode().FindAll<Label>()) {
    // The search can also turn up labels with other names and inactive ones; only visible name
    // labels count.
    if (name->GetNode().name != "nameText" || !name->GetNode().IsActive()) continue;
    ++names;
    EXPECT_FALSE(name->IsClipped()) << name->Text();
  }
  EXPECT_EQ(names, 6) << "the podium's three, two rows below it, and the player's own";
}

TEST_F(LeaderBoard, OpensFromItsOwnLevelOnBeforeTheGameLogsInByItself) {
  AddOthers({{80, 3}});
  ReachQuietHome(game, Const::LEVEL_UNLOCK_RANK);
  // Guards the point of the test: below the level of the automatic login, only opening the tab can
  // have logged the player in.
  ASSERT_LT(Const::LEVEL_UNLOCK_RANK, PlayFabManager::kLoginLevel);
  ASSERT_TRUE(Play(game, kRankTab));
  ASSERT_TRUE(PlayFabManager::Instance().isLogin);
  EXPECT_THAT(Ranks(), ElementsAre("1 Bird0 80", "2 " + Me() + " 10"));
}

TEST_F(LeaderBoard, ASocialLoginTakesThePlayersRowAlongAndLeavesNoneBehind) {
  AddOthers({{80, 3}, {20, 2}});
  ReachQuietHome(game, 25);
  ASSERT_TRUE(Play(game, kRankTab));
  ASSERT_THAT(Ranks(), ElementsAre("1 Bird0 80", "2 " + Me() + " 25", "3 Bird1 20"));
  // Both are copied before the social login, which switches to another account and so changes what
  // myID and Me() give.
  const std::string device = PlayFabManager::Instance().myID, deviceName = Me();
  // Leaves the rank tab, so that opening it again after the login is a new showing.
  ASSERT_TRUE(Play(game, Format("{0}\n wait 1", kPlayTab)));
  LogInAs(game, "Robin");
  ASSERT_TRUE(Play(game, kRankTab));
  // The device's account, which held the row before, keeps its name and shows no more.
  EXPECT_THAT(Ranks(), ElementsAre("1 Bird0 80", "2 Robin 25", "3 Bird1 20"));
  // Counted from 0, so 1 is the second place shown in the row.
  EXPECT_EQ(PlayFabManager::Instance().myPlace, 1);
  // Read from the database, since the old account no longer appears on the board.
  const AccountProfile left = AccountStore(temp.File("backend.db")).Profile(device);
  EXPECT_THAT(left.displayName, StartsWith(deviceName + "#"));
}

TEST_F(LeaderBoard, WithoutTheBoardsSaysSoAndGoesBackToPlay) {
  ReachQuietHome(game, 25);
  ASSERT_TRUE(Play(game, Format("network off\n {0}", kRankTab)));
  EXPECT_THAT(Texts(), HasSubstr("Something went wrong"));
  // The popup must have closed itself, leaving the message but no trace of the board's title.
  EXPECT_FALSE(PopupLeaderBoard::Instance().IsActive());
  EXPECT_THAT(Texts(), Not(HasSubstr("Leaderboard")));
}

TEST_F(LeaderBoard, SaysThatMorePlayersWillComeWhileNoneStandsBelowThePodium) {
  AddOthers({{80, 3}, {60, 9}});
  ReachQuietHome(game, 25);
  ASSERT_TRUE(Play(game, kRankTab));
  // Two others and the player fill the podium exactly, which leaves the list below it empty on
  // both tabs.
  ASSERT_EQ(Ranks().size(), 3);
  EXPECT_THAT(Texts(), HasSubstr(kMoreToCome));
  ASSERT_TRUE(Play(game, "press PopupLeaderBoard.OnClickWeekly\n wait 1"));
  EXPECT_THAT(Texts(), HasSubstr(kMoreToCome));
}

TEST_F(LeaderBoard, ATabLeftWhileWaitingLoadsAgainAtItsNextShowing) {
  AddOthers({{80, 3}});
  ReachQuietHome(game, 25);
  ASSERT_TRUE(Play(game, Format("network off\n press ButtonHomeSystem.OnClickButton 2\n wait 1\n "
                                "{0}\n network on\n {1}",
                                kPlayTab, kRankTab)));
  // With the network on again, opening the tab brings both rows, the player's included.
  EXPECT_THAT(Ranks(), ElementsAre("1 Bird0 80", "2 " + Me() + " 25"));
}

}  // namespace
}  // namespace roost
