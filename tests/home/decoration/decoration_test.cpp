/*
 * Plays the decoration of the home: stored progress, the sheet of tasks, building animations, the
 * chest for a finished area, the task list and the area list. Most tests write a decoration record
 * as JSON, let the home load from it, press buttons by handler name and then read the live record
 * back. Two numbers recur: progressBuilding counts the tasks paid for in the current area, and
 * dataBuilding holds the stage that each building has reached. Arriving home has to bring the
 * second up to the first.
 */
#include <gmock/gmock.h>

#include "data/hub/data_manager.h"
#include "data/language/game_language.h"
#include "data/player/player_data.h"
#include "drive/probe.h"
#include "framework/action_event.h"
#include "framework/popups/popup_manager.h"
#include "framework/screens/manager.h"
#include "framework/skeletal/anim_base.h"
#include "home/decoration/areas/item_view.h"
#include "home/decoration/buildings/building_chapter.h"
#include "home/decoration/buildings/building_manger.h"
#include "home/decoration/buildings/item_building.h"
#include "home/decoration/chapters/building_data.h"
#include "home/decoration/chapters/chapter_manager.h"
#include "home/decoration/tasks/popup_task_decor.h"
#include "home/decoration/tasks/task_building_item.h"
#include "home/screen/button_home_system.h"
#include "home/screen/ui_home_manager.h"
#include "platform/audio/audio.h"
#include "platform/storage/prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "support/play.h"

namespace roost {
namespace {

// This is a reference to the live static record, not a snapshot, so a later call sees what the
// game has changed since.
const UserDataGameChapter& Record() { return ChapterManager::userDataGameChapter; }

// The building is looked up on every call because loading the home again can replace it. The
// result is dereferenced unchecked, so call this only while a building is on the screen.
AnimBase& BuildingAnim() { return *BuildingChapter::Find()->GetNode().FindInChildren<AnimBase>(); }

/// Starts a player who is past the tutorials, with `record` as the stored decoration record.
testing::AssertionResult Arrive(Driver& game, const std::string& record) {
  // The preferences are written before Play runs the frames that lead to the home, so the home is
  // built from this record and not from an empty one.
  Prefs::SetString("save_chapter", record);
  Prefs::SetString(Const::KEY_SAVE_TUTORIAL,
                   R"({"isBuilding2":true,"isBuilding3":true,"isBuilding4":true})");
  PlayerData::IsTutorialTaskShown.Set(true);
  return Play(game, "pref highest_level 3\n until screen Home");
}

TEST(ChapterManager, HoldsAnyStoredRecordWithinTheTables) {
  Driver game;
  game.RunFrame();
  // Values past either end are held to the nearest valid one: chapter 99 becomes 5 and -3 becomes
  // 0. Text that does not parse gives a fresh record, not an error.
  const struct {
    const char* stored;
    int chapter;
    int progress;
  } cases[] = {
      {R"({"chapterIndex":1,"progressBuilding":4})", 1, 4},
      {R"({"chapterIndex":99,"progressBuilding":99})", 5, 8},
      {R"({"chapterIndex":-3,"progressBuilding":-1})", 0, 0},
      {"{broken", 0, 0},
  };
  for (const auto& [stored, chapter, progress] : cases) {
    Prefs::SetString("save_chapter", stored);
    ChapterManager::InitData();
    EXPECT_EQ(Record().chapterIndex, chapter) << stored;
    EXPECT_EQ(Record().progressBuilding, progress) << stored;
    // The stored texts name no building, yet all six have an entry, so code that looks up a stage
    // finds one.
    EXPECT_EQ(Record().dataBuilding.size(), 6) << stored;
  }
  // The last case left the index at 0, so a -1 that was let through would show as a negative
  // index.
  ActionEvent::OnUpdateChapterIndex(-1);
  EXPECT_EQ(Record().chapterIndex, 0);
}

TEST(BuildingData, LeavesOutTasksThatCouldNotBeDone) {
  // All cells are text, as in a sheet, so the cost still has to be parsed and may turn out not to
  // be a number.
  const auto row = [](const char* name, const char* area, const char* cost) {
    return SheetRow{
        {"task name", name}, {"area id", area}, {"star cost", cost}, {"key task", "key"}};
  };
  // Area ids count from 1 and table rows from 0, so area "1" fills Row(0). A cost of zero, a cost
  // that is not a number, an area outside the table and a row without a name or cost are each
  // dropped. The rows that remain keep their order.
  BuildingData::Distribute({row("first", "1", "2"),
                            row("other", "2", "1"),
                            row("free", "1", "0"),
                            row("garbled", "1", "x"),
                            row("nowhere", "7", "1"),
                            {{"area id", "1"}},
                            row("second", "1", "3")});
  using testing::Field;
  EXPECT_THAT(ChapterDataSO::Instance().Row(0).decorBuildings,
              testing::ElementsAre(Field(&DecorBuilding::Name, "first"),
                                   Field(&DecorBuilding::Name, "second")));
  // Only "other" belongs to area 2, and the dropped rows must not spill into it.
  EXPECT_EQ(ChapterDataSO::Instance().Row(1).TaskCount(), 1);
}

// The parameter is the chapter's index in the table.
class EveryChapter : public testing::TestWithParam<int> {};

TEST_P(EveryChapter, PlaysEachStageAndIdlesWhenFinished) {
  Driver game;
  // Doubled braces are the format's escape for single ones: parameter 2 gives {"chapterIndex":2}.
  ASSERT_TRUE(Arrive(game, Format(R"({{"chapterIndex":{0}}})", GetParam())));
  const ChapterData& chapter = ChapterManager::CurrentChapter();
  EXPECT_TRUE(Picture::Load(chapter.imageLocked) && Picture::Load(chapter.imageInProgress) &&
              Picture::Load(chapter.imageCompleted));
  for (int i = 0; i < chapter.TaskCount(); ++i) {
    const DecorBuilding& task = chapter.decorBuildings[i];
    EXPECT_TRUE(Picture::Exists("decoration/" + task.Name));
    // imageBuilt is a pattern filled with the number of finished tasks. A stage leads from picture
    // i to picture i + 1, so an area of six tasks needs seven pictures, 0 to 6.
    EXPECT_TRUE(Picture::Exists(Format(chapter.imageBuilt, i)) &&
                Picture::Exists(Format(chapter.imageBuilt, i + 1)));
    // A text equal to its own key would mean that the player reads the key.
    EXPECT_NE(GameLanguage::Get(task.Task), task.Task);
    BuildingChapter::Find()->Item().ShowInfor(i);
    // The wait has to outlast the stage's clip, since the next pass starts the following stage.
    ASSERT_TRUE(Play(game, "wait 2.5"));
    EXPECT_THAT(Audio::TakePlayed(), testing::Contains("SFX/Completebuilding"));
  }
  // The idle clip is numbered by finished tasks, so the last one carries the task count: six tasks
  // end in Idle6.
  const std::string finished = Format("Idle{0}", chapter.TaskCount());
  EXPECT_EQ(BuildingAnim().CurrentAnim, finished);
  BuildingChapter::Find()->PlayAnimFinal();
  EXPECT_EQ(BuildingAnim().CurrentAnim, "Final");
  ASSERT_TRUE(Play(game, "wait 2.5"));
  // The final clip plays once and hands back to the same idle, so the building does not freeze on
  // its last frame.
  EXPECT_EQ(BuildingAnim().CurrentAnim, finished);
}

// The range excludes its end, giving chapters 0 to 5. That matches the highest index that the
// record is held to.
INSTANTIATE_TEST_SUITE_P(Buildings, EveryChapter, testing::Range(0, 6));

TEST(Buildings, CatchUpWithATaskThatWasPaidBeforeQuitting) {
  Driver game;
  // Three tasks are paid for but the building stands at stage 2, as after quitting between the
  // payment and the animation. Arriving has to make up the missing stage.
  ASSERT_TRUE(Arrive(game, R"({"progressBuilding":3,"dataBuilding":{"txt_area_treehouse":2}})"));
  EXPECT_EQ(Record().StageOf("txt_area_treehouse"), 3);
  EXPECT_EQ(BuildingAnim().CurrentAnim, "Idle3");
  // Catching up on a stage must not count an area that still has tasks left.
  EXPECT_EQ(Record().chapterCompleted, 0);
}

TEST(Buildings, PlayAStageWhoseClipIsAlreadyTheCurrentOne) {
  Driver game;
  ASSERT_TRUE(Arrive(game, "{}"));
  // The clip's name is set by hand without playing it. If the stage were skipped because its clip
  // is already the current one, no end would follow and Idle1 would not come.
  BuildingAnim().CurrentAnim = "Stage1";
  BuildingChapter::Find()->Item().ShowInfor(0);
  ASSERT_TRUE(Play(game, "wait 2.5"));
  EXPECT_EQ(BuildingAnim().CurrentAnim, "Idle1");
}

TEST(AreaChest, ComesOnceForAnAreaLeftUncountedAndNoOfferInterrupts) {
  Driver game;
  // All six tasks are paid for, but the building is at stage 5 and no completed chapter is stored,
  // so the area is finished and still uncounted.
  ASSERT_TRUE(Arrive(game, R"({"progressBuilding":6,"dataBuilding":{"txt_area_treehouse":5}})"));
  // Read after arriving, so the later difference holds only what the chest pays.
  const int coins = PlayerData::TotalCoin.Get();
  // At this level the welcome gift opens after any pay-out.
  ASSERT_TRUE(Play(game, R"(pref highest_level 12
      pref KEY_AD_TICKET 1
      until button PopupClaimGiftBuilding.OnOpenChest
      press PopupClaimGiftBuilding.OnOpenChest
      until button PopupClaimGiftBuilding.UseTicketToClaim
      press PopupClaimGiftBuilding.UseTicketToClaim
      until popup PopupCompleteArea)"));
  // A size of 1 means that the completion popup stands alone, with the welcome gift not stacked on
  // it.
  EXPECT_EQ(PopupManager::Instance().Stack().size(), 1);
  ASSERT_TRUE(Play(game, R"(until button UiHomeController.OnclickTaskBuilding
      expect pref KEY_AD_TICKET 0
      expect pref redo_number 10
      expect pref hint_number 5)"));
  // The ticket is used up and the chest adds 250 coins besides the redos and hints.
  EXPECT_EQ(PlayerData::TotalCoin.Get(), coins + 250);
  EXPECT_FALSE(UIHomeManager::Find()->IsTutorialShown);

  // A second arrival reads the same finished area. The count has to stay at 1, or the chest would
  // be handed out on each visit.
  Manager::Load("Home");
  ASSERT_TRUE(Play(game, "wait 3"));
  EXPECT_EQ(Record().chapterCompleted, 1);
  // The flag is static and outlives the screen, so it has to be cleared by the time the visit has
  // settled.
  EXPECT_FALSE(DataManager::IsShowingBuilding);
}

TEST(AreaChest, WaitsForAPlayerWhoLeftItUnopened) {
  Driver game;
  ASSERT_TRUE(Arrive(game, R"({"progressBuilding":6})"));
  ASSERT_TRUE(Play(game, "until button PopupClaimGiftBuilding.OnOpenChest"));
  // This drops the chest without opening it, so nothing has been claimed when the home loads
  // again.
  PopupManager::Instance().DiscardAll();
  Manager::Load("Home");
  ASSERT_TRUE(Play(game, "wait 2\n until button PopupClaimGiftBuilding.OnOpenChest"));
  // The area is counted once although the chest came up twice. The count therefore does not tell
  // whether the chest was opened.
  EXPECT_EQ(Record().chapterCompleted, 1);
}

TEST(AreaChest, TakesTapsAgainAfterTicketsAreBoughtForIt) {
  Driver game;
  ASSERT_TRUE(Arrive(game, R"({"progressBuilding":6})"));
  // The first press finds no ticket and leads to the store instead of the reward. After the
  // purchase the chest's own button has to be reachable again, and using it takes one of the ten
  // tickets, leaving 9.
  ASSERT_TRUE(Play(game, R"(until button PopupClaimGiftBuilding.OnOpenChest
      press PopupClaimGiftBuilding.OnOpenChest
      until button PopupClaimGiftBuilding.UseTicketToClaim
      press PopupClaimGiftBuilding.UseTicketToClaim
      until button IAPPurchase.Purchase
      press IAPPurchase.Purchase
      press LocalStore.Buy
      wait 1.5
      expect pref KEY_AD_TICKET 10
      until button PopupClaimGiftBuilding.UseTicketToClaim
      press PopupClaimGiftBuilding.UseTicketToClaim
      until popup PopupCompleteArea
      expect pref KEY_AD_TICKET 9)"));
}

TEST(TaskList, TooFewStarsInTheTutorialLeaveTheHomeListening) {
  Driver game;
  // Arrive is not used here, because it marks the tutorials as done and this test needs the one
  // that points at the task list.
  ASSERT_TRUE(Play(game, R"(pref highest_level 3
      pref stars 0
      until screen Home
      wait 2
      press UiHomeController.OnclickTaskBuilding
      wait 1
      press PopupTaskDecor.OnClickTask
      until button PopupEnoughtStar.Close
      press PopupEnoughtStar.Close
      wait 1)"));
  // A flag left set would keep the home in its tutorial after the popups are gone.
  EXPECT_FALSE(UIHomeManager::Find()->IsTutorialShown);
  EXPECT_EQ(Record().progressBuilding, 0);
}

TEST(TaskList, SpringsInWithItsNameAndRows) {
  Driver game;
  ASSERT_TRUE(Arrive(game, "{}"));
  // The check comes 0.02 seconds after the press, while the list is still moving in. The area's
  // name has to be there already, with no other heading showing first.
  ASSERT_TRUE(Play(game, "wait 2\n press UiHomeController.OnclickTaskBuilding\n wait 0.02"));
  EXPECT_THAT(VisibleTexts(), testing::Contains(GameLanguage::Get("txt_area_treehouse")));
  EXPECT_THAT(VisibleTexts(),
              testing::Not(testing::Contains(GameLanguage::Get("txt_building_new_area"))));
  // By 0.17 seconds in all, the rows have to take taps.
  ASSERT_TRUE(Play(game, "wait 0.15"));
  EXPECT_TRUE(!ReachableButtons("PopupTaskDecor.OnClickTask").empty());
}

TEST(TaskList, ThePriceAndTheLessonTellWhetherTheStarsAreThere) {
  Driver game;
  ASSERT_TRUE(Play(game, "pref highest_level 3\n pref stars 0\n until screen Home\n wait 2"));
  // The order of the two values matters. With no stars the list can be closed and opened again for
  // the second pass; with one star the lesson offers no close button, so that case has to come
  // last.
  for (const int stars : {0, 1}) {
    PlayerData::Stars.Set(stars);
    ASSERT_TRUE(Play(game, "press UiHomeController.OnclickTaskBuilding\n wait 2"));
    const PopupTaskDecor& list = PopupTaskDecor::Instance();
    // The first item found is the task to be paid for next.
    const TaskBuildingItem& next = *list.GetNode().FindInChildren<TaskBuildingItem>();
    EXPECT_EQ(next.CompleteTask().IsActive(), stars == 1) << stars;
    EXPECT_EQ(next.ShortTask().IsActive(), stars == 0) << stars;
    EXPECT_EQ(list.GetNode().Find("hand")->IsActive(), stars == 1) << stars;
    // Without a task to pay for, the lesson leaves a way out.
    EXPECT_EQ(!ReachableButtons("PopupTaskDecor.Close").empty(), stars == 0) << stars;
    if (stars == 0) ASSERT_TRUE(Play(game, "press PopupTaskDecor.Close\n wait 1"));
  }
}

TEST(TaskList, TooFewCoinsOfferSomeAndUnlockNothing) {
  Driver game;
  // The area is finished and already counted, so the list offers the next area and no chest gets
  // in the way.
  ASSERT_TRUE(Arrive(game, R"({"progressBuilding":6,"chapterCompleted":1})"));
  ASSERT_TRUE(Play(game, R"(pref TotalCoin 219
      wait 2
      press UiHomeController.OnclickTaskBuilding
      wait 1
      press PopupTaskDecor.NextChapter
      until popup PopupGiftAway
      expect pref TotalCoin 219)"));
  // The refusal has to leave both the coins and the area as they were.
  EXPECT_EQ(Record().chapterIndex, 0);
}

TEST(TaskList, TheNextAreaFadesInAsTheListGoes) {
  Driver game;
  ASSERT_TRUE(Arrive(game, R"({"progressBuilding":6,"chapterCompleted":1})"));
  ASSERT_TRUE(Play(game, R"(pref TotalCoin 1000
      wait 2
      press UiHomeController.OnclickTaskBuilding
      until button PopupTaskDecor.NextChapter
      press PopupTaskDecor.NextChapter
      wait 0.05)"));
  // Only 0.05 seconds have passed, so the shield has to be up from the start of the change and not
  // once the list has gone.
  EXPECT_TRUE(Manager::IsActiveShield());
  ASSERT_TRUE(Play(game, "wait 2"));
  EXPECT_EQ(Record().chapterIndex, 1);
  EXPECT_FALSE(PopupTaskDecor::Find());
}

TEST(AreaList, TheCurrentCardShowsWhatTheBuildingHas) {
  Driver game;
  ASSERT_TRUE(Arrive(game, R"({"progressBuilding":4,"dataBuilding":{"txt_area_treehouse":4}})"));
  ASSERT_TRUE(Play(game, "wait 2"));
  ButtonHomeSystem::SwitchTo(ButtonType::Building);
  ASSERT_TRUE(Play(game, "wait 1"));
  // The picture's name ends in the stage it shows, so comparing names tells which stage the card
  // has drawn. The list is searched again on each call, and the first card is the treehouse's.
  const auto card = [] {
    const auto cards = UIHomeManager::Find()->GetNode().FindAll<ItemView>();
    return cards.front()->GetNode().Find("topPic")->Get<Image>()->GetPicture().Name();
  };
  EXPECT_EQ(card(), "decoration/treehouse/card#built4");

  // A task paid while the list is out of sight shows when it comes back.
  ButtonHomeSystem::SwitchTo(ButtonType::Play);
  // The record is changed directly, with no task list or animation involved, so the card can learn
  // of the new stage only when its tab returns.
  ChapterManager::userDataGameChapter.CompleteBuilding("txt_area_treehouse", 1);
  ASSERT_TRUE(Play(game, "wait 1"));
  ButtonHomeSystem::SwitchTo(ButtonType::Building);
  ASSERT_TRUE(Play(game, "wait 1"));
  EXPECT_EQ(card(), "decoration/treehouse/card#built5");
}

TEST(AreaView, LeavesTheHomeBuildingAsItWas) {
  Driver game;
  // The home stands in chapter 1 while chapter 0 is finished and open for viewing, so the two
  // buildings cannot be mistaken for each other.
  ASSERT_TRUE(Arrive(game, R"({"chapterIndex":1,"chapterCompleted":1,"data":{"0":true}})"));
  // Held across the visit to compare with the building found afterwards.
  const Ref<BuildingChapter> atHome = BuildingChapter::Find();
  ASSERT_TRUE(Play(game, "wait 2"));
  ButtonHomeSystem::SwitchTo(ButtonType::Building);
  ASSERT_TRUE(Play(
      game, "wait 1\n press ItemView.OnClickView\n until button BuildingController.OnKeyBack"));
  // The sound belongs to the viewed chapter 0, not to the current chapter 1.
  EXPECT_THAT(Audio::TakePlayed(), testing::Contains("SFX/BuildingChapter0"));
  // The current chapter has no finished tasks. A true here would mean that viewing had put the
  // finished chapter in its place.
  EXPECT_FALSE(Record().OnCompleteChapter());

  ASSERT_TRUE(Play(game, "press BuildingController.OnKeyBack\n wait 1"));
  EXPECT_FALSE(BuildingManger::isShow);
  // The first half matters: if the home's building were gone, two empty references could compare
  // equal.
  EXPECT_TRUE(atHome && atHome == BuildingChapter::Find());
}

}  // namespace
}  // namespace roost
