#include <climits>

#include "data/config/const.h"
#include "data/language/game_language.h"
#include "data/player/player_data.h"
#include "economy/quiet_home.h"
#include "events/bird_race/data_bird_race_manager.h"
#include "events/bird_race/icon_bird_race.h"
#include "events/bird_race/popup_bull_end.h"
#include "events/bird_race/rank_bull_seye.h"
#include "events/bird_race/time_bird_race.h"
#include "events/events_fixture.h"
#include "events/icons/event_time.h"
#include "framework/action_event.h"
#include "level/board/game_manager.h"
#include "online/card/popup_profile.h"
#include "platform/outside/backend/account_store.h"
#include "platform/scene/screens.h"
#include "platform/storage/prefs.h"
#include "platform/ui/label.h"
#include "support/play.h"
#include "support/temp_folder.h"

namespace roost {
namespace {

using BirdRace = EventsTest;
using testing::ElementsAre;

const UserDataBirdRace& Race() { return DataBirdRaceManager::UserDataBirdRace; }

TEST_F(BirdRace, AFirstStartEndsNextMondayAndWinsClimbTheLadderThroughARestart) {
  Launch();
  EXPECT_EQ(Race()._endTime, DateTime(2025, 3, 10));
  EXPECT_EQ(Race().ProcessSeyes, 1);
  EXPECT_TRUE(Prefs::Has(DataBirdRaceManager::BIRD_RACE));

  ActionEvent::OnResetProcessBirdRace();
  std::vector<int> scores;
  for (int win = 0; win < 6; ++win) {
    ActionEvent::OnUpdateProcessSeye(1);
    scores.push_back(DataBirdRaceManager::GetCurrentStreak());
  }
  EXPECT_THAT(scores, ElementsAre(1, 2, 4, 6, 10, 10));
  Launch();
  EXPECT_EQ(Race().ProcessSeyes, 5);
  EXPECT_EQ(Race()._endTime, DateTime(2025, 3, 10));
}

// The warnings on leaving a level promise what the next win scores; the win popup and the home
// icon show what the step the race stands on scores.
TEST(BirdRaceLadder, TheNextWinScoresTheStepItClimbsTo) {
  const std::pair<int, std::pair<int, int>> cases[] = {{0, {1, 1}}, {1, {1, 2}},  {2, {2, 4}},
                                                       {3, {4, 6}}, {4, {6, 10}}, {5, {10, 10}}};
  for (const auto& [step, scores] : cases) {
    DataBirdRaceManager::UserDataBirdRace.ProcessSeyes = step;
    EXPECT_EQ(DataBirdRaceManager::GetCurrentStreak(), scores.first) << step;
    EXPECT_EQ(DataBirdRaceManager::GetNextStreak(), scores.second) << step;
  }
  DataBirdRaceManager::UserDataBirdRace = {};
}

TEST(BirdRaceClock, EndsAtTheNextMondaysMidnightAndNeverToday) {
  struct Case {
    DateTime now;
    DateTime end;
  };
  const Case cases[] = {
      {{2025, 3, 9, 23}, {2025, 3, 10}},  // Sunday
      {{2025, 3, 10}, {2025, 3, 17}},     // Monday
      {{2025, 3, 8, 12}, {2025, 3, 10}},  // Saturday
      {{2025, 3, 5, 10}, {2025, 3, 10}},  // Wednesday
  };
  for (const Case& test : cases) EXPECT_EQ(NextMonday(test.now), test.end) << test.now.ToString();
}

TEST(BirdRaceClock, TheSideCountdownRunsToSaturdayAndIsDoneOnOne) {
  EXPECT_EQ(TimeBirdRace::NextSaturday({2025, 3, 9, 8}), DateTime(2025, 3, 15));    // Sunday
  EXPECT_EQ(TimeBirdRace::NextSaturday({2025, 3, 14, 23}), DateTime(2025, 3, 15));  // Friday
  EXPECT_EQ(TimeBirdRace::NextSaturday({2025, 3, 15, 12}), DateTime(2025, 3, 15));  // Saturday
}

TEST_F(BirdRace, TheRaceEndsJustAfterItsInstantAndItsChestOpensOnce) {
  Launch();
  WallClock::Set(Race()._endTime);
  EXPECT_FALSE(Race().IsOverTime());
  WallClock::Shift(1);
  EXPECT_TRUE(Race().IsOverTime());
  EXPECT_TRUE(Race().GetCheckEnd());

  ActionEvent::OnSetCheckReward(true);
  EXPECT_FALSE(Race().GetCheckEnd());
  EXPECT_EQ(Race()._endTime, DateTime(2025, 3, 17));
  Launch();
  EXPECT_TRUE(Race().isCheckReward);
}

TEST_F(BirdRace, AnUnreadableRecordIsKeptAsideForAFreshRace) {
  Prefs::SetString(DataBirdRaceManager::BIRD_RACE, R"({"DartsLevels": 40, "_endTime": "someday"})");
  Launch();
  EXPECT_EQ(Race().DartsLevels, 0);
  EXPECT_EQ(Race()._endTime, DateTime(2025, 3, 10));
  EXPECT_THAT(Prefs::GetString("bird_race.unreadable"), testing::HasSubstr("someday"));
}

TEST_F(BirdRace, EveryPlaceOnTheBoardHasOneBandAndOneBag) {
  const std::pair<int, int> bags[] = {{0, 0},  {1, 1},  {2, 2},   {3, 3},  {9, 3},
                                      {10, 4}, {14, 4}, {15, 5},  {20, 6}, {24, 6},
                                      {25, 7}, {49, 7}, {50, -1}, {-1, -1}};
  for (const auto& [place, bag] : bags) EXPECT_EQ(BullSeyeDataSO::BagOf(place), bag) << place;

  const BullSeyeDataSO& table = BullSeyeDataSO::Instance();
  for (int place = 0; place < 50; ++place) {
    const BullSeyeData* band = table.BandOf(place);
    ASSERT_NE(band, nullptr) << place;
    EXPECT_LE(band->min, place + 1);
    EXPECT_FALSE(band->RewardBullSeye.empty());
  }
  EXPECT_EQ(table.BandOf(50), nullptr);
  EXPECT_EQ(table.BandOf(-1), nullptr);
  // A damaged save's place.
  EXPECT_EQ(table.BandOf(INT_MAX), nullptr);
  EXPECT_EQ(BullSeyeDataSO::BagOf(INT_MAX), -1);
  EXPECT_EQ(RankBullSeye::Own(INT_MAX, 0).Rating, INT_MAX);
}

// The race of the week before last, at first place, with its chest unopened.
constexpr char kEndedRace[] =
    R"(pref bird_race {"DartsLevels":9,"ProcessSeyes":3,"isShowPopup":false,"isCheckClickPlay":true,)"
    R"("MyPlace":0,"_endTime":"2025-03-03T00:00:00"})";

TEST(BirdRaceChest, PaysInTheFrameOfTheTapAndNeverAgainAfterAKill) {
  const TempFolder data;
  ASSERT_TRUE(InOwnRun([&] {
    Driver game({.data = data.Path()});
    ASSERT_TRUE(
        Play(game, std::string(kEndedRace) +
                       "\n pref highest_level 9\n pref KEY_TUTORIAL_TASK 1\n pref TotalCoin 100\n "
                       "until screen Home\n wait 3\n"
                       " open PopupClaimBirdRace\n until button PopupClaimBirdRace.OnOpenChest\n"
                       " press PopupClaimBirdRace.OnOpenChest"));
    game.RunFrame();
    KillRun();
  }));
  ASSERT_TRUE(InOwnRun([&] {
    Driver game({.data = data.Path()});
    ASSERT_TRUE(Play(game, "until screen Home\n expect pref TotalCoin 1600"));
    EXPECT_TRUE(DataBirdRaceManager::UserDataBirdRace.isCheckReward);
    EXPECT_EQ(DataBirdRaceManager::UserDataBirdRace.DartsLevels, 0);
    ASSERT_TRUE(
        Play(game,
             "open PopupClaimBirdRace\n until button PopupClaimBirdRace.OnOpenChest\n"
             " press PopupClaimBirdRace.OnOpenChest\n wait 3\n expect pref TotalCoin 1600"));
  }));
}

/// A race level entered with the streak at step 2, whose next win would score 4.
class RaceLevel : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Play(game,
                     R"(pref bird_race {"DartsLevels":3,"ProcessSeyes":2,"isShowPopup":false,)"
                     R"("isCheckClickPlay":true,"MyPlace":0,"_endTime":"2025-03-10T00:00:00"})"
                     "\n level 13\n until board"));
  }
  static GameManager& Board() { return GameManager::Instance(); }
  void RunOutOfMoves() {
    Board().SetMoved(Board().LimitMoves);
    ASSERT_TRUE(Play(game, "until button PopupContinue.Home"));
  }
  /// From the continue popup's Home, past its own warning, to the race's.
  void WarnOnLeaving() {
    ASSERT_TRUE(Play(game,
                     "press PopupContinue.Home\n wait 0.5\n press PopupContinue.Home\n"
                     " until button PopupQuitLevelBirdRace.OnClick\n wait 0.5"));
  }
  std::string Buttons() { return game.Execute("state")["buttons"].ToString(); }

  Driver game;
};

/// With the streak at step 2 the warning lets go at the third press, the second shaking the ladder.
constexpr char kLetTheStreakGo[] =
    "press PopupQuitLevelBirdRace.OnClick\n wait 0.5\n press PopupQuitLevelBirdRace.OnClick\n"
    " wait 0.5\n expect text Giving up sends your streak back\n"
    " press PopupQuitLevelBirdRace.OnClick\n until button PopupTryAgianBirdRace.OnClick\n wait 0.5";

// The level's Home and Replay lead through the continue popup to the race's warning, which offers
// no play-on before the level is lost; its close goes back to the level with the streak kept.
TEST_F(RaceLevel, LeavingALevelAnyWayButThePaidPlayOnEndsTheStreak) {
  ASSERT_TRUE(Play(game,
                   "press GameManager.Replay\n until button PopupContinue.Replay\n"
                   " press PopupContinue.Replay\n until button PopupQuitLevelBirdRace.OnClick\n"
                   " wait 0.5\n expect text Try again"));
  EXPECT_THAT(Buttons(), testing::Not(testing::HasSubstr("OnClickPlayOn")));
  ASSERT_TRUE(Play(game,
                   "press PopupQuitLevelBirdRace.Close\n wait 1\n"
                   " press PopupContinue.KeepPlaying\n until board"));
  EXPECT_EQ(Race().ProcessSeyes, 2);

  ASSERT_TRUE(Play(game,
                   "press GameManager.Replay\n until button PopupContinue.Replay\n"
                   " press PopupContinue.Replay\n until button PopupQuitLevelBirdRace.OnClick\n"
                   " wait 0.5"));
  ASSERT_TRUE(Play(game, kLetTheStreakGo));
  const int attempts = PlayerData::TotalAttempt.Get();
  ASSERT_TRUE(Play(game, "press PopupTryAgianBirdRace.OnClick\n wait 3\n until board"));
  EXPECT_EQ(PlayerData::TotalAttempt.Get(), attempts + 1);
  EXPECT_EQ(Race().ProcessSeyes, 0);

  ActionEvent::OnUpdateProcessSeye(2);
  RunOutOfMoves();
  WarnOnLeaving();
  ASSERT_TRUE(Play(game, std::string(kLetTheStreakGo) +
                             "\n press PopupTryAgianBirdRace.OnClick\n until screen Home"));
  EXPECT_EQ(Race().ProcessSeyes, 0);
}

TEST_F(RaceLevel, ThePaidPlayOnKeepsTheStreakAndBuysTheMovesToGoOn) {
  PlayerData::TotalCoin.Set(899);
  RunOutOfMoves();
  WarnOnLeaving();
  ASSERT_TRUE(
      Play(game, "press PopupQuitLevelBirdRace.OnClickPlayOn\n until popup PopupNonStopPlaying"));
  EXPECT_THAT(game.Execute("state")["popups"].ToString(),
              testing::HasSubstr("PopupQuitLevelBirdRace"));
  EXPECT_EQ(PlayerData::TotalCoin.Get(), 899);

  ASSERT_TRUE(Play(game, "press PopupNonStopPlaying.Close\n wait 1"));
  PlayerData::TotalCoin.Set(900);
  ASSERT_TRUE(Play(game, "press PopupQuitLevelBirdRace.OnClickPlayOn\n wait 3\n until board"));
  EXPECT_EQ(PlayerData::TotalCoin.Get(), 0);
  EXPECT_FALSE(Board().IsLose());
  EXPECT_EQ(Board().LimitMoves - Board().Moved(), 5);
  EXPECT_EQ(Race().ProcessSeyes, 2);

  // With no move left on the board, it buys a branch.
  PlayerData::TotalCoin.Set(900);
  const std::size_t branches = Board().Branches.size();
  Board().ShowPopupOutOfMove(0, false, 0, LoseType::GameOver);
  ASSERT_TRUE(Play(game,
                   "until button PopupContinue.Home\n press PopupContinue.Home\n"
                   " until button PopupQuitLevelBirdRace.OnClickPlayOn\n wait 0.5\n"
                   " press PopupQuitLevelBirdRace.OnClickPlayOn\n wait 3\n until board"));
  EXPECT_EQ(Board().Branches.size(), branches + 1);
  EXPECT_EQ(PlayerData::TotalCoin.Get(), 0);
  EXPECT_EQ(Race().ProcessSeyes, 2);
}

// A race win is scored in the frame of the level's win, before its popup shows.
TEST(RaceLevelClosed, AKillBeforeTheRacesWinPopupKeepsTheWinsPoints) {
  const TempFolder data;
  ASSERT_TRUE(InOwnRun([&] {
    Driver game({.data = data.Path()});
    ASSERT_TRUE(Play(
        game, R"(pref bird_race {"DartsLevels":3,"ProcessSeyes":2,"isShowPopup":false,)"
              R"("isCheckClickPlay":true,"MyPlace":0,"_endTime":"2025-03-10T00:00:00"})"
              "\n pref highest_level 21\n pref KEY_TUTORIAL_TASK 1\n"
              R"( pref save_tutorial {"isUnlockBirdRace":true})"
              "\n until screen Home\n wait 3\n level 21\n until button PopupLevelTarget.Close\n"
              " press PopupLevelTarget.Close"));
    for (int wave = 0; wave < 8 && !GameManager::Instance().IsWon; ++wave)
      ASSERT_TRUE(Play(game, "until board\n solve\n wait 0.5"));
    for (int frame = 0; frame < 600 && PlayerData::HighestLevel.Get() == 21; ++frame)
      game.RunFrame();
    ASSERT_EQ(PlayerData::HighestLevel.Get(), 22);
    game.RunFrame();
    KillRun();
  }));
  ASSERT_TRUE(InOwnRun([&] {
    Driver game({.data = data.Path()});
    ASSERT_TRUE(Play(game, "wait 1"));
    EXPECT_EQ(Race().ProcessSeyes, 3);
    EXPECT_EQ(Race().DartsLevels, 7);
  }));
}

// Closing the game is a way out too: the next start ends the streak. A won level is left freely.
TEST(RaceLevelClosed, TheNextStartEndsTheStreakUnlessTheLevelWasWon) {
  const std::string race =
      R"(pref bird_race {"DartsLevels":3,"ProcessSeyes":2,"isShowPopup":false,)"
      R"("isCheckClickPlay":true,"MyPlace":0,"_endTime":"2025-03-10T00:00:00"})";
  const TempFolder data;
  ASSERT_TRUE(InOwnRun([&] {
    Driver game({.data = data.Path()});
    ASSERT_TRUE(Play(game, race + "\n level 13\n until board"));
    KillRun();
  }));
  ASSERT_TRUE(InOwnRun([&] {
    Driver game({.data = data.Path()});
    ASSERT_TRUE(Play(game, "wait 1"));
    EXPECT_EQ(Race().ProcessSeyes, 0);
    ActionEvent::OnUpdateProcessSeye(2);
    ASSERT_TRUE(Play(game, "level 13"));
    for (int wave = 0; wave < 8 && !GameManager::Instance().IsWon; ++wave)
      ASSERT_TRUE(Play(game, "until board\n solve\n wait 2"));
    ASSERT_TRUE(Play(game, "wait 5"));
    KillRun();
  }));
  ASSERT_TRUE(InOwnRun([&] {
    Driver game({.data = data.Path()});
    ASSERT_TRUE(Play(game, "wait 1"));
    EXPECT_EQ(Race().ProcessSeyes, 2);
  }));
}

/// Other players of the race, with their scores of the current week.
void AddRacers(const std::string& backend, const std::vector<int>& scores) {
  AccountStore others(backend);
  for (int i = 0; i < std::ssize(scores); ++i) {
    const std::string id = others.FindOrCreate(Format("racer{0}-{1}", i, scores[i]));
    others.SetDisplayName(id, Format("Racer{0}#010101", scores[i]));
    others.SetStatistic(id, Const::KEY_BULLSEYES, scores[i]);
  }
}

/// Enters the race from the home screen and wins its first level, which scores 1. The level's
/// booster lessons come first, and a new skin after.
constexpr char kEnterAndWin[] =
    "press IconBirdRace.OnClick\n until popup PopupPlayBullSeye\n wait 1\n"
    " press PopupPlayBullSeye.OnClickPlay\n until screen Game\n"
    " until button PopupLevelTarget.Close\n press PopupLevelTarget.Close\n"
    " until button PopupBackBooster.OnClickContinue\n press PopupBackBooster.OnClickContinue\n"
    " until button PopupHintBooster.OnClickContinue\n press PopupHintBooster.OnClickContinue\n"
    " wait 1\n solve\n solve\n"
    " until popup PopupWinBirdRace\n wait 1\n press PopupWinBirdRace.Close\n"
    " until button PopupWin.OnClickHome\n press PopupWin.OnClickHome\n"
    " until button PopupFreeUnlockNewSkin.Close\n press PopupFreeUnlockNewSkin.Close\n"
    " until screen Home\n wait 2";
/// Past the race's end, on the Monday after, whose gift comes first.
constexpr char kAfterTheEnd[] =
    "clock 460000\n until popup PopupGiftAway\n press PopupGiftAway.GetFree\n wait 3";

class BirdRaceEnd : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Play(game, R"(pref save_tutorial {"isUnlockBirdRace":true})"));
    ReachQuietHome(game, 20);
  }

  TempFolder temp;
  Driver game{{.backend = temp.File("backend.db")}};
};

// The player never opens the board: the win itself finds the place. After the end the backend's
// board is the next week's, where the player stands after a newcomer, and must not count.
TEST_F(BirdRaceEnd, AWinFindsThePlaceThatTheEndShowsAndPaysWithoutTheBoard) {
  AddRacers(temp.File("backend.db"), {50, 30, 20});
  ASSERT_TRUE(Play(game, kEnterAndWin));
  EXPECT_EQ(Race().DartsLevels, 1);
  EXPECT_EQ(Race().MyPlace, 3);

  ASSERT_TRUE(Play(game, kAfterTheEnd));
  AddRacers(temp.File("backend.db"), {5});
  ASSERT_TRUE(
      Play(game,
           "until button IconBirdRace.OnClick\n press IconBirdRace.OnClick\n"
           " until button PopupBullSeye.OnClickCollect\n"
           " press PopupBullSeye.OnClickCollect\n until button PopupBullEnd.OnClickCollect\n"
           " wait 1\n expect text Your place has earned this bag"));
  EXPECT_EQ(Race().MyPlace, 3);
  const int coins = PlayerData::TotalCoin.Get();
  ASSERT_TRUE(
      Play(game,
           "press PopupBullEnd.OnClickCollect\n until button PopupClaimBirdRace.OnOpenChest\n"
           " press PopupClaimBirdRace.OnOpenChest\n until button PopupClaimBirdRace.Close"));
  EXPECT_EQ(PlayerData::TotalCoin.Get(), coins + 500);
}

// With the backend failing all week the place is never found: the end says so, shows no number,
// opens no empty chest, and closes the race so that the next one can start.
TEST_F(BirdRaceEnd, APlaceThatWasNeverFoundEndsTheRaceWithoutAChest) {
  AddRacers(temp.File("backend.db"), {50});
  ASSERT_TRUE(Play(game, std::string("service backend fail\n ") + kEnterAndWin));
  EXPECT_EQ(Race().DartsLevels, 1);
  EXPECT_EQ(Race().MyPlace, -1);

  ASSERT_TRUE(Play(game, std::string("service backend ok\n ") + kAfterTheEnd));
  const int coins = PlayerData::TotalCoin.Get();
  ASSERT_TRUE(Play(game,
                   "until button IconBirdRace.OnClick\n press IconBirdRace.OnClick\n"
                   " until button PopupBullEnd.OnClickCollect\n wait 1\n"
                   " expect text could not be found\n expect text OK"));
  EXPECT_EQ(PopupBullEnd::Instance().GetNode().Find("ratingText")->Get<Label>()->Text(), "Rank");
  ASSERT_TRUE(Play(game, "press PopupBullEnd.OnClickCollect\n wait 2"));
  EXPECT_THAT(game.Execute("state")["popups"].ToString(),
              testing::Not(testing::HasSubstr("PopupClaimBirdRace")));
  EXPECT_TRUE(Race().isCheckReward);
  EXPECT_EQ(Race().DartsLevels, 0);
  EXPECT_EQ(PlayerData::TotalCoin.Get(), coins);
  ASSERT_TRUE(Play(game,
                   "until button IconBirdRace.OnClick\n press IconBirdRace.OnClick\n"
                   " until popup PopupPlayBullSeye"));
}

// A race just begun has nobody on its board: the board opens with the player alone, rather than
// being taken for one that could not be reached.
TEST(BirdRaceBoard, OpensBeforeAnybodyHasScored) {
  TempFolder temp;
  Driver game{{.backend = temp.File("backend.db")}};
  ASSERT_TRUE(Play(game, R"(pref save_tutorial {"isUnlockBirdRace":true})"));
  ASSERT_TRUE(Play(game,
                   R"(pref bird_race {"isShowPopup":false,"isCheckClickPlay":true,)"
                   R"("_endTime":"2025-03-10T00:00:00","_startTime":"2025-03-03T00:00:00"})"));
  ReachQuietHome(game, 20);
  ASSERT_TRUE(Play(game,
                   "press IconBirdRace.OnClick\n until popup PopupBullSeye\n wait 4\n"
                   " expect text More players will show here"));
  EXPECT_THAT(game.Execute("state")["popups"].ToString(), testing::HasSubstr("PopupBullSeye"));
}

// The rest of a row than its chest opens the card of the player it shows, over the board.
TEST(BirdRaceBoard, ARowOpensItsPlayersProfileCard) {
  TempFolder temp;
  Driver game{{.backend = temp.File("backend.db")}};
  AddRacers(temp.File("backend.db"), {50, 30});
  ASSERT_TRUE(Play(game, R"(pref save_tutorial {"isUnlockBirdRace":true})"));
  ASSERT_TRUE(Play(game, R"(pref bird_race {"isShowPopup":false,"isCheckClickPlay":true,)"
                         R"("_endTime":"2025-03-10T00:00:00"})"));
  ReachQuietHome(game, 20);
  ASSERT_TRUE(Play(game,
                   "press IconBirdRace.OnClick\n until button PopupBullSeye.Close\n wait 2\n"
                   " press RatingBullSeye.OnClickViewProfile 1\n until popup Popup_Profile"));
  EXPECT_EQ(Popup_Profile::Instance().GetNode().Find("Name")->Get<Label>()->Text(), "Racer30");
  EXPECT_THAT(game.Execute("state")["popups"].ToString(), testing::HasSubstr("PopupBullSeye"));
}

// The icon is made with the home screen, and a new race may start long after: the announcement
// starts one, and so does opening the last one's chest. Its countdown then takes the place of the
// word for the end.
TEST_F(BirdRaceEnd, TheIconCountsDownToANewRaceOnceTheOldOneIsOver) {
  Node& icon = Screens::Main()->FindInChildren<IconBirdRace>()->GetNode();
  const auto shown = [&] { return icon.Find("timeTxt")->Get<Label>()->Text(); };
  const auto showsTheRace = [&] {
    ASSERT_GT(Race()._endTime, DateTime::Now() + TimeSpan::FromDays(1));
    EXPECT_EQ(shown(), EventTime::Describe(Race()._endTime - DateTime::Now(), TimeEventType::Icon));
  };
  ASSERT_TRUE(Play(game, "clock 460000\n wait 2"));
  EXPECT_EQ(shown(), GameLanguage::Get(EventTime::_finish));

  // Announced, a race starts while its icon is out of view, and the icon then flies in.
  icon.SetActive(false);
  ActionEvent::OnResetDataBirdRace();
  icon.SetActive(true);
  ASSERT_TRUE(Play(game, "wait 2"));
  showsTheRace();
  // Its chest opened, the next starts while the icon is in view.
  ASSERT_TRUE(Play(game, "clock 700000\n wait 2"));
  EXPECT_EQ(shown(), GameLanguage::Get(EventTime::_finish));
  ActionEvent::OnSetCheckReward(true);
  ASSERT_TRUE(Play(game, "wait 2"));
  showsTheRace();

  // A countdown replaces the one before, which would otherwise go on writing over it.
  EventTime& clock = *icon.FindInChildren<EventTime>();
  clock.DisplayTime(DateTime::Now().AddDays(1));
  clock.DisplayTime(DateTime::Now().AddDays(-1));
  ASSERT_TRUE(Play(game, "wait 2"));
  EXPECT_EQ(shown(), GameLanguage::Get(EventTime::_finish));
}

TEST(EventTime, CountsDownInDaysAboveADayAndEndsEmpty) {
  const TimeSpan dayAndHour = TimeSpan::FromHours(25);
  EXPECT_EQ(EventTime::Describe(dayAndHour, TimeEventType::Popup), "01d 01:00:00");
  EXPECT_EQ(EventTime::Describe(dayAndHour, TimeEventType::Icon), "01d 01h");
  const TimeSpan underAnHour = TimeSpan::FromSeconds(3599);
  EXPECT_EQ(EventTime::Describe(underAnHour, TimeEventType::Popup), "00:59:59");
  EXPECT_EQ(EventTime::Describe(underAnHour, TimeEventType::Icon), "00:59:59");
  EXPECT_EQ(EventTime::Describe(TimeSpan(), TimeEventType::Popup), "");
}

TEST(EventTime, WritesDaysInTheLanguagesOwnWords) {
  const TimeSpan left = TimeSpan::FromHours(4 * 24 + 13) + TimeSpan::FromSeconds(65);
  const struct {
    const char* language;
    const char* icon;
    const char* popup;
  } cases[] = {
      {"JA", "04日 13時間", "04日 13:01:05"},    {"KO", "04일 13시간", "04일 13:01:05"},
      {"VI", "04 ngày 13h", "04 ngày 13:01:05"}, {"DE", "04 T. 13 h", "04 T. 13:01:05"},
      {"EN", "04d 13h", "04d 13:01:05"},
  };
  for (const auto& c : cases) {
    GameLanguage::SetLanguage(c.language);
    EXPECT_EQ(EventTime::Describe(left, TimeEventType::Icon), c.icon) << c.language;
    EXPECT_EQ(EventTime::Describe(left, TimeEventType::Popup), c.popup) << c.language;
  }
}

}  // namespace
}  // namespace roost
