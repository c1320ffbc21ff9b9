/*
 * Runs the home screen as a player meets it: starting levels, switching tabs, tutorial hands,
 * seasonal packs, bonus games and gifts on arrival. Tests press handlers by name and read the
 * result from the scene, the popup stack or the stored preferences. Layout is checked from world
 * rectangles, and movement by comparing two lists of what is drawn. Since much of the home is
 * decided when it loads, tests that change a level or a date load it again before looking.
 */
#include <gmock/gmock.h>

#include "data/hub/data_manager.h"
#include "data/player/player_data.h"
#include "data/player/user_data.h"
#include "economy/balances/live.h"
#include "economy/seasons/season_calendar.h"
#include "events/quest_book/popup_quest.h"
#include "framework/global_setting.h"
#include "framework/popups/popup_manager.h"
#include "framework/screens/manager.h"
#include "home/collection/bird_skin_manager.h"
#include "home/screen/home_button.h"
#include "home/screen/ui_home_manager.h"
#include "platform/render/changed_area.h"
#include "platform/scene/draw_order.h"
#include "platform/scene/screens.h"
#include "platform/scene/stage.h"
#include "platform/storage/prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "support/open_events.h"
#include "support/play.h"

namespace roost {
namespace {

/// Brings a player who is past the tutorials to a home screen that takes taps.
testing::AssertionResult Arrive(Driver& game, int level) {
  // The flags and the level are stored first, because the home reads them while it loads.
  Prefs::SetString(Const::KEY_SAVE_TUTORIAL,
                   R"({"isBuilding2":true,"isBuilding3":true,"isBuilding4":true})");
  PlayerData::IsTutorialTaskShown.Set(true);
  PlayerData::HighestLevel.Set(level);
  PlayerData::Stars.Set(0);
  const testing::AssertionResult arrived = Play(game, "until screen Home\n wait 3");
  PopupManager::Instance().DiscardAll();
  // The extra second lets the home settle after its popups were discarded. If the home was not
  // reached, that failure is returned and no more is played.
  return arrived ? Play(game, "wait 1") : arrived;
}

void SpendEveryLife() {
  Live& lives = DataManager::Live();
  // The count is read once and counted down here; with no lives left the loop does nothing.
  for (int left = lives.CurrentLive(); left > 0; --left) lives.UseLive();
}

bool IsQuietAtHome(Driver& game) {
  // Two seconds pass before looking, so a popup or a change of screen that starts late is still
  // caught.
  return Play(game, "wait 2") && game.Execute("state")["screen"].AsString() == "Home" &&
         PopupManager::Instance().Stack().empty();
}

TEST(HomePlay, WaitsForATutorialAndThenStartsTheLevel) {
  Driver game;
  ASSERT_TRUE(Arrive(game, 7));
  UIHomeManager::Instance().SetTutValue(true);
  ASSERT_TRUE(Play(game, "press HomeManager.OnPlayGame"));
  // The press itself succeeds during the tutorial; what has to be missing is its effect.
  EXPECT_TRUE(IsQuietAtHome(game));

  UIHomeManager::Instance().SetTutValue(false);
  ASSERT_TRUE(Play(game, "press HomeManager.OnPlayGame\n until screen Game"));
  EXPECT_EQ(GlobalSetting::ModeGame, MODEGAME::CLASSIC);
}

TEST(HomePlay, IntroducesEveryThirdLevelAsAHiddenBirdLevel) {
  Driver game;
  // Level 9 divides by three. Level 7, in the test above, goes straight to the game.
  ASSERT_TRUE(Arrive(game, 9));
  EXPECT_TRUE(Play(game, "press HomeManager.OnPlayGame\n until popup PopupHiddenBirds"));
}

TEST(HomePlay, WithoutLivesOffersSomeUnlessTheyAreInfinite) {
  Driver game;
  ASSERT_TRUE(Arrive(game, 7));
  SpendEveryLife();
  // While a video is left for the day's lives the refill is offered; with none left the gift takes
  // its place. Closing either has to leave the home free, or the next press would not reach the
  // button.
  for (const auto& [videosLeft, offer] : {std::pair{1, "PopupLiveRefill"}, {0, "PopupGiftAway"}}) {
    PlayerData::AdsMoreLive.Set(videosLeft);
    ASSERT_TRUE(Play(game, Format(R"(press HomeManager.OnPlayGame
        until popup {0}
        wait 1
        press {0}.Close)",
                                  offer)));
    EXPECT_TRUE(IsQuietAtHome(game)) << offer;
  }
  // The counted lives are still at zero here, so only the infinite ones can let the level start.
  DataManager::Live().UseInFinityLive(5);
  EXPECT_TRUE(Play(game, "press HomeManager.OnPlayGame\n until screen Game"));
}

TEST(ChallengeButton, NeedsLevelTenALifeAndNoTutorial) {
  Driver game;
  // A script fails when it presses a button that cannot be reached, so its result tells whether
  // the button takes taps. The short wait gives the button time to follow a state that has just
  // changed.
  const auto pressed = [&game] {
    return static_cast<bool>(Play(game, "wait 0.1\n press HomeManager.PlayOnChallengeMode"));
  };
  ASSERT_TRUE(Arrive(game, 9));
  EXPECT_FALSE(pressed());

  // Loading the home again lets it take in level 10.
  Manager::Load("Home");
  ASSERT_TRUE(Arrive(game, 10));
  SpendEveryLife();
  EXPECT_FALSE(pressed());

  // With level and life both in place, a refusal below can come only from a tutorial flag.
  DataManager::Live().UpdateNumLive(1);
  UIHomeManager& hud = UIHomeManager::Instance();
  // The flags are raised one at a time and lowered again, which shows that either alone is enough
  // to refuse.
  for (bool* tutorial : {&hud.IsShowingTut, &hud.IsTutorialShown}) {
    *tutorial = true;
    EXPECT_FALSE(pressed());
    *tutorial = false;
  }
  ASSERT_TRUE(pressed());
  ASSERT_TRUE(Play(game, "until screen Game"));
  EXPECT_EQ(GlobalSetting::ModeGame, MODEGAME::CHALLENGE);
}

TEST(HomeTabs, SwapThePanelsExceptDuringATutorial) {
  Driver game;
  ASSERT_TRUE(Arrive(game, 7));
  const char* toAreas = "press ButtonHomeSystem.OnClickButton 0\n wait 1";
  UIHomeManager& hud = UIHomeManager::Instance();
  for (bool* tutorial : {&hud.IsShowingTut, &hud.IsTutorialShown}) {
    *tutorial = true;
    // Unlike the challenge button, the tab still accepts the press during a tutorial; only the
    // panel stays as it was.
    ASSERT_TRUE(Play(game, toAreas));
    EXPECT_EQ(GlobalSetting::CurrentPopup, POPUP::HOME);
    *tutorial = false;
  }

  ASSERT_TRUE(Play(game, toAreas));
  EXPECT_EQ(GlobalSetting::CurrentPopup, POPUP::AREA);
  // The play button lies on the home panel, so it must be out of reach while the areas are
  // showing.
  EXPECT_FALSE(Play(game, "press HomeManager.OnPlayGame"));

  ASSERT_TRUE(Play(game, "press ButtonHomeSystem.OnClickButton 2\n wait 1.5"));
  EXPECT_EQ(GlobalSetting::CurrentPopup, POPUP::HOME);
  EXPECT_TRUE(Play(game, "press HomeManager.OnPlayGame\n until screen Game"));
}

TEST(HomeTabs, LeaveTheGoalBannerOpeningTheQuestBookOnTheWayBack) {
  Driver game;
  ASSERT_TRUE(Arrive(game, 30));
  // Going to the areas and back first matters: the banner has to work on a panel that was hidden
  // and shown again.
  ASSERT_TRUE(Play(game, R"(press ButtonHomeSystem.OnClickButton 0
      wait 1
      press ButtonHomeSystem.OnClickButton 2
      wait 1.5
      press HomeManager.OnClickNearestQuest
      wait 2)"));
  ASSERT_NE(PopupQuest::Find(), nullptr);
  EXPECT_TRUE(PopupQuest::Find()->GetNode().IsActive());
  // An open quest book is not enough, since the banner has to lead to the achievements.
  EXPECT_EQ(PopupQuest::Find()->CurrentTab(), TABPOPUP::Achievement);
}

TEST(HomeTabs, ShowTheQuestBooksTitleBelowTheCoins) {
  Driver game;
  ASSERT_TRUE(Arrive(game, 30));
  ASSERT_TRUE(Play(game, "press ButtonHomeSystem.OnClickButton 3\n wait 2"));
  const Rect coins = Screens::Main()->Find("coinBalanceObj")->WorldRect();
  const Rect title = Screens::Main()->Find("questTitle")->WorldRect();
  // Both rectangles are in world coordinates, so nodes from different parents can be compared
  // directly.
  EXPECT_TRUE(coins.Intersection(title).IsEmpty());
}

/// What the whole screen draws now.
DrawList ListNow() {
  DrawList list;
  DrawOrder().Draw(list);
  return list;
}

// Compares what is drawn before and after the wait, over the whole canvas. No changed region means
// that nothing visible moved, even if nodes beneath a panel did.
bool ChangesOver(Driver& game, double seconds) {
  const DrawList before = ListNow();
  return Play(game, Format("wait {0}", seconds)) &&
         !ChangedArea(before, ListNow(), {{}, Stage::CanvasSize()}).Regions().empty();
}

/// Where `hand` draws: what changes when it goes.
std::vector<Rect> Footprint(Node& hand) {
  // No frame runs between the two lists, so the hand is their only difference. The hand has to be
  // active on entry and is active again on return.
  const DrawList shown = ListNow();
  hand.SetActive(false);
  const DrawList gone = ListNow();
  hand.SetActive(true);
  return ChangedArea(shown, gone, {{}, Stage::CanvasSize()}).Regions();
}

/// Whether none of `labels` lies under the drawing of `hand`.
testing::AssertionResult Uncovered(Node& hand, const std::vector<Label*>& labels) {
  const std::vector<Rect> footprint = Footprint(hand);
  // A hand that draws nothing would cover nothing and pass, so this counts as a failure.
  if (footprint.empty()) return testing::AssertionFailure() << "the hand draws nothing";
  for (const Label* label : labels) {
    for (const Rect& drawn : footprint) {
      // Labels that are inactive or empty show no words to cover and are passed over. The regions
      // come from what is drawn, so a gap between them counts as uncovered.
      if (label->GetNode().IsActive() && !label->PlainText().empty() &&
          !drawn.Intersection(label->GetNode().WorldRect()).IsEmpty()) {
        return testing::AssertionFailure() << "the hand covers " << label->PlainText();
      }
    }
  }
  return testing::AssertionSuccess();
}

TEST(HomeTutorials, PointAtTheirButtonsWithoutCoveringTheirWords) {
  Driver game;
  // Arrive is not used, because it would mark the tutorials as done and discard what they show.
  PlayerData::HighestLevel.Set(3);
  ASSERT_TRUE(Play(game, "until screen Home\n wait 5"));
  Node& myBird = *Screens::Main()->Find("myBirdHand");
  ASSERT_TRUE(myBird.IsActive()) << "the collection was never opened";
  // The search starts at the hand's parent, so it takes in the words of the button beneath the
  // hand.
  EXPECT_TRUE(Uncovered(myBird, myBird.Parent()->FindAll<Label>())) << "My Bird";

  Node& tutorial = *Screens::Main()->Find("homeTutorial");
  // The lesson is started by hand, which spares the test from playing up to it.
  UIHomeManager::Instance().ShowHomeTutorial(true);
  ASSERT_TRUE(Play(game, "wait 1"));
  Node& task = *tutorial.Find("taskHand");
  EXPECT_TRUE(Uncovered(task, Screens::Main()->Find("taskHolder")->FindAll<Label>())) << "areas";
}

TEST(HomeTabs, AnOpaquePanelLeavesTheSceneryBeneathItUndrawn) {
  Driver game;
  ASSERT_TRUE(Arrive(game, 7));
  // The pointer at the collection's tab moves above every panel.
  UIHomeManager::Instance().HandleMyBirdHand(false);
  // Movement has to be proved first: on a still scene, the check behind the panel would pass
  // without showing anything.
  ASSERT_TRUE(ChangesOver(game, 1)) << "leaves fall and the residents stir";
  ASSERT_TRUE(Play(game, "press ButtonHomeSystem.OnClickButton 0\n wait 1"));
  EXPECT_FALSE(ChangesOver(game, 1));
  ASSERT_TRUE(Play(game, "press ButtonHomeSystem.OnClickButton 2\n wait 1.5"));
  // Coming back has to start the drawing again, or the home would stay frozen after a visit to
  // another tab.
  EXPECT_TRUE(ChangesOver(game, 1));
}

TEST(HomeTabs, FitTheBarSideBySideAndStandInItsMiddle) {
  Driver game;
  ASSERT_TRUE(Arrive(game, 6));
  std::vector<Rect> shown;
  for (const HomeButton* tab : Screens::Main()->FindAll<HomeButton>()) {
    // Tabs that are not shown are left out, as their rectangles would disturb both the spacing and
    // the margins.
    if (tab->IsShown()) shown.push_back(tab->GetNode().WorldRect());
  }
  ASSERT_GE(shown.size(), 3U) << "the areas, the collection and home at least";
  // Sorted by left edge, because the order in the tree need not be the order on the screen and the
  // next check compares neighbours.
  std::ranges::sort(shown, {}, [](const Rect& tab) { return tab.min.x; });
  // Tabs may touch but not overlap.
  for (std::size_t i = 1; i < shown.size(); ++i) EXPECT_LE(shown[i - 1].max.x, shown[i].min.x);
  const float width = Stage::CanvasSize().x;
  EXPECT_GE(shown.front().min.x, 0);
  EXPECT_LE(shown.back().max.x, width);
  // Equal margins mean that the bar is centred: on a width of 1080, tabs from 90 to 990 leave 90
  // on either side. One unit is allowed for rounding.
  EXPECT_NEAR(shown.front().min.x, width - shown.back().max.x, 1);
}

/// What stands on the home panel: its labels that show words, and every button a tap could reach.
struct Shown {
  // Names the item in a failure message and takes no part in the comparison.
  std::string what;
  Rect rect;
};

std::vector<Shown> ShownLabels() {
  std::vector<Shown> shown;
  for (const char* side : {"topRight", "eventColumn"}) {
    for (const Label* label : Screens::Main()->Find(side)->FindAll<Label>()) {
      if (label->GetNode().IsActive() && !label->PlainText().empty()) {
        shown.push_back({label->PlainText(), label->GetNode().WorldRect()});
      }
    }
  }
  return shown;
}

std::vector<Shown> ShownButtons() {
  std::vector<Shown> shown;
  for (const Button* button : Screens::Main()->Find("playPanel")->FindAll<Button>()) {
    const Node& node = button->GetNode();
    // A node can be active while scaled to nothing. Such a button offers no surface to tap, so it
    // is left out.
    if (node.IsActive() && node.scale.x > 0) {
      // The parent's name is added to tell apart buttons whose own nodes are named alike.
      shown.push_back({node.Parent()->name + "/" + node.name, node.WorldRect()});
    }
  }
  // The balances are added as one block, bars and all, since they are looked up outside the panel
  // searched above and buttons must keep clear of them.
  shown.push_back(
      {"the balances", Screens::Main()->Find("canVasBallance")->Find("bars")->WorldRect()});
  return shown;
}

/// Whether every button of the entries that group several choices is as large as any other to the
/// touch.
testing::AssertionResult FullSizeChoices() {
  // The smallest width and height allowed, in canvas units; both sides have to reach it.
  constexpr float kTarget = 144;
  for (const char* entry :
       {"levelBonusHolder", "moonFestivalPacks", "halloweenPacks", "christmasPack"}) {
    for (const Button* button : Screens::Main()->Find(entry)->FindAll<Button>()) {
      const Vec2 size = button->GetNode().WorldRect().Size();
      if (button->GetNode().IsActive() && (size.x < kTarget || size.y < kTarget)) {
        return testing::AssertionFailure()
               << "a button of " << entry << " is " << size.x << "x" << size.y;
      }
    }
  }
  return testing::AssertionSuccess();
}

// Compares each pair once, as j starts after i: four items make six comparisons. It stops at the
// first overlap. A list with fewer than two items passes, so callers have to make sure that there
// was something to compare.
testing::AssertionResult StandApart(const std::vector<Shown>& shown) {
  for (std::size_t i = 0; i < shown.size(); ++i) {
    for (std::size_t j = i + 1; j < shown.size(); ++j) {
      if (!shown[i].rect.Intersection(shown[j].rect).IsEmpty()) {
        return testing::AssertionFailure() << shown[i].what << " overlaps " << shown[j].what;
      }
    }
  }
  return testing::AssertionSuccess();
}

// The date is kept as text and parsed when the season is set, so it has to be a valid one: the
// result is dereferenced unchecked.
struct Season {
  const char* name;
  const char* now;
  /// A handler that only this season's entries bind, or null.
  const char* pack;
};

constexpr Season kSeasons[] = {
    {"Christmas", kSeasonNow, "HomeManager.OnShowEventPack"},
    {"Halloween", "2023-10-20T10:00:00", "UiHomeController.OnClickShowPopupWickedPack"},
    {"the moon festival", "2023-09-20T10:00:00", "UiHomeController.OnClickPopupRabbitPack"},
    {"no season", "2024-03-06T10:00:00", nullptr},
};

TEST(HomeIcons, StandApartWithEveryEventOpenInEverySeasonOnEveryShapeOfWindow) {
  Driver game({.now = kSeasonNow});
  OpenEverything(100);
  ASSERT_TRUE(Play(game, "until screen Home"));
  for (const Season& season : kSeasons) {
    // Moving the calendar alone is not enough. The home is loaded again so that its entries are
    // built for the new date.
    SeasonCalendar::SetCurrentDate(*DateTime::Parse(season.now));
    Manager::Load("Home");
    ASSERT_TRUE(Play(game, "wait 4"));
    PopupManager::Instance().DiscardAll();
    // The shapes run from wide to tall: 3:4, 9:16 and 9:20.
    for (const Vec2 canvas : {Vec2{1440, 1920}, Vec2{1080, 1920}, Vec2{1080, 2400}}) {
      Stage::SetCanvasSize(canvas);
      ASSERT_TRUE(Play(game, "wait 1"));
      const std::string where = Format("in {0} at {1}x{2}", season.name, canvas.x, canvas.y);
      const std::vector<Shown> labels = ShownLabels();
      // Without this, a home that failed to show its entries would pass the overlap check with an
      // empty list.
      EXPECT_GE(labels.size(), 10U) << "the challenge, save-the-birds, the wheel and the events";
      EXPECT_TRUE(StandApart(labels)) << where;
      EXPECT_TRUE(StandApart(ShownButtons())) << where;
      EXPECT_TRUE(FullSizeChoices()) << where;
    }
    // The usual shape is put back before the buttons are listed, so that each season is read under
    // the same conditions and the next one loads in it.
    Stage::SetCanvasSize({1080, 1920});
    const std::string buttons = game.Execute("state")["buttons"].ToString();
    for (const Season& other : kSeasons) {
      if (other.pack) {
        // The addresses are equal only when the loop meets the season being shown, so its own
        // handler has to be present and the other seasons' absent. With no season, all three have
        // to be absent.
        EXPECT_EQ(buttons.find(other.pack) != std::string::npos, &other == &season)
            << other.pack << " in " << season.name;
      }
    }
  }
}

struct SeasonalButtons {
  const char* now;
  /// Each button's handler and the popup that it opens; the first is bought.
  std::vector<std::pair<std::string, std::string>> packs;
  /// The hints that buying the first brings.
  int hints;
};

// Each parameter is one season: a date and the packs it brings to the home.
class SeasonalPackButtons : public testing::TestWithParam<SeasonalButtons> {};

TEST_P(SeasonalPackButtons, OpenTheirPacksAndTheFirstSellsThroughTheStore) {
  Driver game({.now = GetParam().now});
  ASSERT_TRUE(Arrive(game, 19));
  // Every pack is opened and closed before one is bought, so a window that fails to give the home
  // back is caught here and named in the message.
  for (const auto& [handler, popup] : GetParam().packs) {
    ASSERT_TRUE(
        Play(game, Format("press {0}\n until popup {1}\n wait 0.5\n press {1}.Close\n wait 1",
                          handler, popup)));
    EXPECT_TRUE(IsQuietAtHome(game)) << popup;
  }
  // Buying comes last, because a bought pack may change which buttons are offered.
  const auto& [handler, popup] = GetParam().packs.front();
  const int hints = PlayerData::HintNumber.Get();
  ASSERT_TRUE(
      Play(game, Format("press {0}\n until popup {1}\n wait 0.5\n press IAPPurchase.Purchase\n"
                        " wait 0.1\n press LocalStore.Buy\n wait 5",
                        handler, popup)));
  // The difference is compared, so the hints that the player starts with do not matter.
  EXPECT_EQ(PlayerData::HintNumber.Get() - hints, GetParam().hints);
  EXPECT_TRUE(IsQuietAtHome(game)) << "the pack and its window close once bought";
}

INSTANTIATE_TEST_SUITE_P(
    , SeasonalPackButtons,
    testing::Values(
        SeasonalButtons{"2023-09-20T10:00:00",
                        {{"UiHomeController.OnClickPopupMoonGoddessPack", "PopupMoonGoddessPack"},
                         {"UiHomeController.OnClickPopupMoonFestivalPack", "PopupMoonFestivalPack"},
                         {"UiHomeController.OnClickPopupRabbitPack", "PopupMoonRabbitPack"}},
                        5},
        SeasonalButtons{"2024-10-20T10:00:00",
                        {{"UiHomeController.OnClickShowPopupWickedPack", "PopupWickedPack"},
                         {"UiHomeController.OnClickShowPopupPartyPack", "PopupPartyPack"},
                         {"UiHomeController.OnClickShowPopupBewitchingPack", "PopupBewitchingPack"},
                         {"UiHomeController.OnClickShowPopupHauntingPack", "PopupHauntingPack"}},
                        1},
        // The window's first card is the Christmas pack.
        SeasonalButtons{
            "2023-12-20T10:00:00", {{"HomeManager.OnShowEventPack", "PopupPackEvent"}}, 5}));

// Searches the list of buttons as plain text, so part of a handler's name is enough to find it.
bool Reaches(Driver& game, std::string_view handler) {
  return game.Execute("state")["buttons"].ToString().find(handler) != std::string::npos;
}

TEST(BonusChoice, OffersEachGameBesideTheBonusButtonOnlyWhileAChanceWaits) {
  Driver game;
  // This flag is the waiting chance, and the index says whose turn it is in the rotation.
  PlayerData::IsLevelBonus.Set(true);
  PlayerData::IndexModeGame.Set(2);
  ASSERT_TRUE(Arrive(game, 30));
  for (const char* handler :
       {"HomeManager.OnClickLevelBonus", "UiHomeController.OnClickBirdConnect",
        "UiHomeController.OnClickPairsOfCard"}) {
    EXPECT_TRUE(Reaches(game, handler)) << handler;
  }
  // The rotation's turn is the tile game's; the player picks the cards, and the turn moves on.
  ASSERT_TRUE(Play(game, R"(press UiHomeController.OnClickPairsOfCard
      until popup PopupPairsOfCard
      press PopupPairsOfCard.OnClickPlay
      until screen BonusMode
      expect pref is_level_bonus 0
      expect pref level_bonus 3
      until popup PopupPairsOfCardTut
      press PopupPairsOfCardTut.Close
      wait 1)"));
  // The entry has to be for the cards, which shows that the player's choice won over the
  // rotation's turn.
  EXPECT_NE(game.Execute("state")["bonus"].Find("cards"), nullptr);
  ASSERT_TRUE(Play(game, "press BonusModeController.GoHome\n until screen Home\n wait 3"));
  // Popups from the arrival are cleared first, as they could hide the buttons and make their
  // absence prove nothing.
  PopupManager::Instance().DiscardAll();
  ASSERT_TRUE(Play(game, "wait 1"));
  // The class names are left off, so the search finds these handlers whichever class binds them.
  for (const char* handler : {"OnClickLevelBonus", "OnClickBirdConnect", "OnClickPairsOfCard"}) {
    EXPECT_FALSE(Reaches(game, handler)) << handler << " without a chance";
  }
}

TEST(BirdMilestones, UnlockTheirOwnBirdsOnArrival) {
  Driver game;
  ASSERT_TRUE(Arrive(game, 3));
  // Counts over all twelve birds, so a wrong number shows in either direction. It does not tell
  // which birds are unlocked.
  const auto unlocked = [] {
    int count = 0;
    for (int id = 0; id < 12; ++id)
      count += BirdSkinManager::userDataBirdSkin.GetBirdData(id).IsUnlock;
    return count;
  };
  // The levels only rise, as birds unlocked earlier in the run are counted again. Levels 29 and 30
  // sit on both sides of a step: 6 birds, then 8.
  const std::pair<int, int> birdsAtLevel[] = {{4, 3},  {5, 5},   {15, 6},   {29, 6},  {30, 8},
                                              {50, 9}, {80, 10}, {120, 11}, {180, 12}};
  for (const auto& [level, birds] : birdsAtLevel) {
    PlayerData::HighestLevel.Set(level);
    // Unlocking happens on arrival, so the new level counts only after the home has loaded again.
    Manager::Load("Home");
    ASSERT_TRUE(Play(game, "wait 1.5"));
    EXPECT_EQ(unlocked(), birds) << "level " << level;
  }
}

TEST(WelcomeBackGift, ComesAfterTwoDaysAndIsPaidOnce) {
  Driver game;
  ASSERT_TRUE(Arrive(game, 7));
  // Fixes the start of the absence at the present moment.
  UserData::UpdateLastTimePlay(DateTime::Now().ToString(), true);
  // 47 hours is one short of two days, so this visit has to stay quiet.
  ASSERT_TRUE(Play(game, Format("clock {0}", 47 * 3600)));
  Manager::Load("Home");
  EXPECT_TRUE(IsQuietAtHome(game));

  // The two moves add up to 49 hours since the stored time. The visit at 47 hours must not have
  // renewed that time, or only 2 hours would count now.
  ASSERT_TRUE(Play(game, Format("clock {0}", 2 * 3600)));
  const int coins = PlayerData::TotalCoin.Get();
  Manager::Load("Home");
  ASSERT_TRUE(Play(game, "wait 3\n press PopupGiftAway.GetFree\n wait 6"));
  const int paid = PlayerData::TotalCoin.Get();
  // Only a rise is required, so the test does not depend on the size of the gift.
  EXPECT_GT(paid, coins);

  // The clock has not been moved again. A gift that failed to record its payment would open a
  // second time here, and the unchanged coins rule out a silent one.
  Manager::Load("Home");
  EXPECT_TRUE(IsQuietAtHome(game));
  EXPECT_EQ(PlayerData::TotalCoin.Get(), paid);
}

}  // namespace
}  // namespace roost
