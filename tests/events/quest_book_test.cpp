/*
 * Checks daily tasks and achievements: the order of their rows, when a claim pays, what midnight
 * resets, and what the book, the home widget and the banner show. The order test sorts plain rows
 * without a game. The others run a game, where progress comes in through ActionEvent, presses come
 * from a script, and results are read from the coin total, the managers' records and the visible
 * text.
 */
#include <gmock/gmock.h>

#include "data/config/app_config.h"
#include "data/config/const.h"
#include "data/config/game_config.h"
#include "data/player/player_data.h"
#include "economy/balances/owed_rewards.h"
#include "events/achievements/achiviement_manager.h"
#include "events/quest_book/popup_quest.h"
#include "events/quest_book/quest_order.h"
#include "events/tasks/quest_manager.h"
#include "framework/action_event.h"
#include "framework/toasts/noti.h"
#include "platform/core/format.h"
#include "support/play.h"

namespace roost {
namespace {

/// Past the welcome gift, the arrival's one automatic offer.
constexpr char kSettleHome[] =
    "until screen Home\n wait 2\n press PopupGiftAway.GetFree\n"
    " until button HomeManager.OnClickNearestQuest\n";
// Has no line end of its own, so a step added after it must start with one.
constexpr char kOpenBook[] = "press ButtonHomeSystem.OnClickButton 3\n wait 2";

// Owed coins are included, so a claim counts in full whether or not its coins have been credited
// yet.
std::int64_t Coins() {
  return PlayerData::TotalCoin.Get() + OwedRewards::Total(REWARDGAINTYPE::Coins);
}

int Pay() { return AppConfig::Instance().QuestValue; }

struct Row {
  int id;
  QuestRowState state;
};

// Takes its own copy, because the sort works in place, and returns ids so that a test can spell
// the order out.
std::vector<int> Order(std::vector<Row> rows) {
  SortUpAscending(rows, [](const Row& row) { return row.state; });
  std::vector<int> ids;
  for (const Row& row : rows) ids.push_back(row.id);
  return ids;
}

TEST(QuestOrder, ClaimableRowsComeFirstThenProgressAndClaimedLast) {
  // With nothing claimed or unlocked, progress alone decides: 7, 5, 0 gives rows 3, 1, 2.
  EXPECT_THAT(Order({{1, {.progress = 5}}, {2, {.progress = 0}}, {3, {.progress = 7}}}),
              testing::ElementsAre(3, 1, 2));
  // Row 1 has the most progress, 9, yet goes last because it is claimed; row 3 leads with 4
  // because it is unlocked and unclaimed.
  const std::vector<int> mixed = Order({{1, {.claimed = true, .unlocked = true, .progress = 9}},
                                        {2, {.progress = 2}},
                                        {3, {.unlocked = true, .progress = 4}},
                                        {4, {.progress = 3}}});
  EXPECT_EQ(mixed.front(), 3);
  EXPECT_EQ(mixed.back(), 1);
  EXPECT_THAT(mixed, testing::ElementsAre(3, 4, 2, 1));
}

class QuestBook : public testing::Test {
 protected:
  QuestBook() {
    PlayerData::HighestLevel.Set(30);
    PlayerData::IsTutorialTaskShown.Set(true);
    GameConfig::MyBirdOpened.Set(true);
  }
  Driver game;
};

TEST_F(QuestBook, ATaskPaysOnceWhenCompleteAndSinksBelowTheOthers) {
  ASSERT_TRUE(Play(game, kSettleHome));
  ASSERT_TRUE(Play(game, kOpenBook));
  const std::int64_t coins = Coins();
  ASSERT_TRUE(Play(game, "expect text 0/10\n expect text X2"));

  // A task that is not complete pays nothing, even if its claim could be reached.
  QuestManager::ClaimQuest(Const::QUEST_MOVE_BIRD);
  EXPECT_EQ(Coins(), coins);

  // One undo completes this task, whose row reads 0/1 after the reset below.
  ActionEvent::OnUpdateQuest(Const::QUEST_USE_UNDO, 1);
  ASSERT_TRUE(Play(game, "wait 0.5\n press QuestItem.OnClickClaim\n wait 0.5"));
  EXPECT_EQ(Coins() - coins, Pay());
  EXPECT_TRUE(QuestManager::userDataQuest.GetQuest(Const::QUEST_USE_UNDO)->isReceived);
  EXPECT_FALSE(QuestManager::CompleteQuest());
  EXPECT_FALSE(Play(game, "press QuestItem.OnClickClaim")) << "the claimed row shows no claim";
  EXPECT_EQ(Coins() - coins, Pay());

  // Midnight under the open book: the claimed task starts again, and its row shows that.
  ASSERT_TRUE(Play(game, "clock 86400\n wait 1"));
  EXPECT_FALSE(QuestManager::userDataQuest.GetQuest(Const::QUEST_USE_UNDO)->isReceived);
  EXPECT_FALSE(Play(game, "expect text Claimed"));
  EXPECT_TRUE(Play(game, "expect text 0/1"));
}

TEST_F(QuestBook, AnAchievementTierRaisesItsTargetAndTheRowAsksForMore) {
  ASSERT_TRUE(Play(game, kSettleHome));
  ASSERT_TRUE(Play(game, kOpenBook));
  ASSERT_TRUE(Play(game, "press PopupQuest.OnClickChangeTab 1\n wait 2"));
  const std::int64_t coins = Coins();
  const Achiviement& before = *AchiviementManager::userDataAchiviement.GetAchiviement(Const::Login);
  // The record is held by reference and the claim raises its target, so the old target is kept as
  // a number.
  const int base = before.Base;
  // Adds just what is missing: a target of 5 with 2 done would take 3 more.
  ActionEvent::OnUpdateAchiviement(Const::Login, base - before.ProcessMin);
  EXPECT_TRUE(AchiviementManager::CompleteAchievement());
  ASSERT_TRUE(Play(game, "wait 0.5\n press AchievementItem.OnClickClaim\n wait 0.5"));
  const Achiviement& after = *AchiviementManager::userDataAchiviement.GetAchiviement(Const::Login);
  EXPECT_GT(after.Base, base);
  EXPECT_FALSE(after.IsRecived);
  EXPECT_EQ(Coins() - coins, Pay());
  // The progress that met the old target falls short of the raised one, so there is nothing to
  // claim twice.
  EXPECT_FALSE(Play(game, "press AchievementItem.OnClickClaim"));
}

TEST_F(QuestBook, ARowPastItsTargetReadsAsFull) {
  ASSERT_TRUE(Play(game, kSettleHome));
  const Achiviement& login = *AchiviementManager::userDataAchiviement.GetAchiviement(Const::Login);
  // Three times the target is past it wherever the count began. With a target of 5 the row has to
  // read 5/5, not 15/5.
  ActionEvent::OnUpdateAchiviement(Const::Login, 3 * login.Base);
  ASSERT_TRUE(
      Play(game, std::string(kOpenBook) + "\n press PopupQuest.OnClickChangeTab 1\n wait 2"));
  const std::string full = Format("{0}/{0}", login.Base);
  EXPECT_TRUE(Play(game, "expect text " + full));
  EXPECT_FALSE(Play(game, Format("expect text {0}/{1}", login.ProcessMin, login.Base)));
}

TEST_F(QuestBook, OneBannerShowsTiersReachedTogetherAndLeavingTheLevelFreesIt) {
  ASSERT_TRUE(Play(game, "until screen Home\n level 14\n until board"));
  const Achiviement entry = *AchiviementManager::GetAchievementBase(Const::Login);
  for (int tier = 0; tier < 3; ++tier) ActionEvent::OnGetUnlockAchievement(entry);
  ASSERT_TRUE(Play(game, "wait 1\n expect text \"Achievement reached!\""));
  // Banners take turns: after waits of 7 in all the third is still up, and after 11 it is gone.
  ASSERT_TRUE(Play(game, "wait 6"));
  EXPECT_TRUE(Noti::IsShowNotQuest()) << "the third still shows";
  ASSERT_TRUE(Play(game, "wait 4"));
  EXPECT_FALSE(Noti::IsShowNotQuest());

  // Leaving the level under the banner leaves none behind to swallow the next tier.
  ActionEvent::OnGetUnlockAchievement(entry);
  ASSERT_TRUE(Play(game, "wait 0.5\n level 14\n until board"));
  EXPECT_FALSE(Noti::IsShowNotQuest());
  ActionEvent::OnGetUnlockAchievement(entry);
  ASSERT_TRUE(Play(game, "wait 1\n expect text \"Achievement reached!\""));
}

TEST_F(QuestBook, TheHomeWidgetOpensTheBookOnTheNearestAchievement) {
  ASSERT_TRUE(Play(game, kSettleHome));
  ASSERT_TRUE(Play(game, "press HomeManager.OnClickNearestQuest\n wait 3"));
  ASSERT_NE(PopupQuest::Find(), nullptr);
  EXPECT_EQ(PopupQuest::Find()->CurrentTab(), TABPOPUP::Achievement);
}

}  // namespace
}  // namespace roost
