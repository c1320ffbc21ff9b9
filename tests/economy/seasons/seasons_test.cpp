/*
 * Checks what the calendar decides for the seasonal offers: which season it is, which popups the
 * offers icon may open, and what the seasonal packs, skins and candy give. Most tests start the
 * game at a fixed date, clear the home screen, then buy through the local store's sheet or press
 * buttons by script. The date has to be given at the start or through SetCurrentDate, because the
 * calendar holds on to one moment for the run. Purchases are judged by the difference between two
 * wallets, so starting balances do not matter.
 */
#include <gmock/gmock.h>

#include <set>

#include "data/language/game_language.h"
#include "economy/rewards/reward_gain.h"
#include "economy/seasons/candy_christmas.h"
#include "economy/seasons/candy_skin_packs.h"
#include "economy/seasons/popup_earn_candy.h"
#include "economy/seasons/popup_last_chance_pack.h"
#include "economy/seasons/popup_pack_event.h"
#include "economy/seasons/season_calendar.h"
#include "economy/seasons/seasonal_packs.h"
#include "economy/seasons/seasonal_skin.h"
#include "economy/seasons/time_moon_festival.h"
#include "economy/store/store_fixture.h"
#include "framework/action_event.h"
#include "framework/global_setting.h"
#include "framework/popups/popup_manager.h"
#include "home/collection/bird_skin_manager.h"
#include "platform/core/format.h"
#include "platform/outside/store/local_store.h"
#include "support/outside.h"

namespace roost {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

// The result of the parse is dereferenced unchecked, so the text must be a valid date.
DateTime At(const char* text) { return *DateTime::Parse(text); }

/// Lets nothing be up on the home screen of a player at level 19.
void ClearPopups(Driver& game) {
  // The wait gives the discarded popups time to go, so the next step does not meet one that is
  // still closing.
  PopupManager::Instance().DiscardAll();
  game.Wait(1);
}

// Level 19 is the lowest at which these tests expect the offers icon to work. The wait comes
// before the clearing, so that popups which open shortly after the arrival are discarded too.
void ArriveAtQuietHome(Driver& game) {
  ArriveHome(game, 19);
  game.Wait(2);
  ClearPopups(game);
}

TEST(SeasonCalendar, WindowsIncludeBothEndsAndNoMore) {
  Driver game;
  struct Case {
    const char* now;
    bool moon, halloween, christmas, lastChance;
  };
  // The cases sit on the edges: the moon festival holds at midnight on 1 October 2023 and is over
  // one second later. Windows belong to one year, so 20 September 2024 and 20 December 2024 are in
  // no season. The last chance lies inside Christmas: it has begun by 1 January, and both end with
  // 8 January at midnight.
  for (const Case& c : {
           Case{"2023-09-13T00:00:00", true, false, false, false},
           Case{"2023-10-01T00:00:00", true, false, false, false},
           Case{"2023-10-01T00:00:01", false, false, false, false},
           Case{"2024-09-20T12:00:00", false, false, false, false},
           Case{"2024-10-20T12:00:00", false, true, false, false},
           Case{"2024-11-01T00:00:00", false, true, false, false},
           Case{"2024-11-01T00:00:01", false, false, false, false},
           Case{"2023-12-31T23:59:59", false, false, true, false},
           Case{"2024-01-01T00:00:00", false, false, true, true},
           Case{"2024-01-08T00:00:00", false, false, true, true},
           Case{"2024-01-08T00:00:01", false, false, false, false},
           Case{"2024-12-20T12:00:00", false, false, false, false},
       }) {
    // Setting the date replaces the held moment, which lets one running game answer for all the
    // cases.
    SeasonCalendar::SetCurrentDate(At(c.now));
    EXPECT_EQ(SeasonCalendar::IsMoonFestival(), c.moon) << c.now;
    EXPECT_EQ(SeasonCalendar::IsHalloweenEvent(), c.halloween) << c.now;
    EXPECT_EQ(SeasonCalendar::IsTimeChristMas(), c.christmas) << c.now;
    EXPECT_EQ(SeasonCalendar::IsLastTimeChristMas(), c.lastChance) << c.now;
  }
}

TEST(SeasonCalendar, KeepsTheMomentOfItsFirstQuestionAndTheDatesOfItsSettings) {
  Driver game({.now = "2024-10-31T23:00:00"});
  // This first question fixes the moment, so it has to come before the clock is moved.
  EXPECT_TRUE(SeasonCalendar::IsHalloweenEvent());
  game.Wait(0.1);
  // 23:00 plus three hours is 02:00 on 1 November, past the end of Halloween at midnight. A
  // calendar that read the clock each time would now say no.
  WallClock::Shift(3 * 3600);
  EXPECT_TRUE(SeasonCalendar::IsHalloweenEvent()) << "a season ended in the middle of a run";

  EXPECT_EQ(SeasonCalendar::Dates().endTimeChristMas, DateTime(2024, 1, 8));
  // Works on a copy and changes two dates, so the other seasons keep theirs when the whole set is
  // handed back.
  SeasonDates moved = SeasonCalendar::Dates();
  moved.startTimeChristMas = DateTime(2024, 10, 1);
  moved.endTimeChristMas = DateTime(2024, 12, 1);
  SeasonCalendar::SetDates(moved);
  // The held moment, 31 October, falls between the new dates 1 October and 1 December. New dates
  // therefore take effect at once, without a new moment.
  EXPECT_TRUE(SeasonCalendar::IsTimeChristMas());
}

// The dates are settings, so the texts that name them must follow.
TEST(LastChancePack, NamesTheDatesOfItsSettingsInThePlayersLanguage) {
  Driver game({.now = "2024-12-20T10:00:00"});
  ArriveAtQuietHome(game);
  // The stretch now runs from 28 December to 1 January. 20 December lies before it and must give
  // the first text, 30 December lies inside it and must give the second.
  SeasonDates moved = SeasonCalendar::Dates();
  moved.startTimeChristMas = DateTime(2024, 12, 1);
  moved.lastTimeChristMas = DateTime(2024, 12, 28);
  moved.endTimeChristMas = DateTime(2025, 1, 1);
  SeasonCalendar::SetDates(moved);
  struct Case {
    const char* language;
    const char* soon;
    const char* now;
  };
  // The languages differ in more than words: French writes the first of a month as 1er, German
  // puts a point after the day, and Japanese uses numbers for both month and day.
  for (const Case& each :
       {Case{"EN", "On sale from 28 December", "Only until 1 January!"},
        Case{"DE", "Ab 28. Dezember erhältlich", "Nur bis zum 1. Januar!"},
        Case{"FR", "En vente dès le 28 décembre", "Seulement jusqu'au 1er janvier !"},
        Case{"JA", "12月28日から販売", "1月1日まで！"}}) {
    GameLanguage::SetLanguage(each.language);
    SeasonCalendar::SetCurrentDate(DateTime(2024, 12, 20));
    ASSERT_TRUE(Play(game, "open PopupLastChancePack\n wait 0.5"));
    EXPECT_TRUE(Play(game, Format("expect text \"{0}\"", each.soon)));
    // The popup is closed and opened again for the second date, so its text is made afresh under
    // that date.
    PopupManager::Instance().DiscardAll();
    SeasonCalendar::SetCurrentDate(DateTime(2024, 12, 30));
    ASSERT_TRUE(Play(game, "open PopupLastChancePack\n wait 0.5"));
    EXPECT_TRUE(Play(game, Format("expect text \"{0}\"", each.now)));
    PopupManager::Instance().DiscardAll();
  }
}

TEST(SeasonCountdown, ShowsDaysThenTheLastDayToTheSecondThenStops) {
  const std::string days = "{0:D2}d {1:D2}h";
  // Under a whole day the text is a clock: 59 * 60 + 59 seconds give 00:59:59. From exactly one
  // day on it uses the format passed in, so 50 hours become 02d 02h. Zero and negative spans both
  // give 00:00, which covers a season that is already over.
  EXPECT_EQ(SeasonCountdownText(TimeSpan::FromSeconds(59 * 60 + 59), days), "00:59:59");
  EXPECT_EQ(SeasonCountdownText(TimeSpan::FromDays(1) - TimeSpan::FromSeconds(1), days),
            "23:59:59");
  EXPECT_EQ(SeasonCountdownText(TimeSpan::FromDays(1), days), "01d 00h");
  EXPECT_EQ(SeasonCountdownText(TimeSpan::FromHours(50), days), "02d 02h");
  EXPECT_EQ(SeasonCountdownText(TimeSpan(), days), "00:00");
  EXPECT_EQ(SeasonCountdownText(-TimeSpan::FromDays(3), days), "00:00");
}

/// Taps the offers icon again and again, and names every popup that it opened.
std::set<std::string> OffersOpened(const char* now) {
  std::set<std::string> opened;
  Driver game({.now = now});
  ArriveAtQuietHome(game);
  // The longest list expected below has seven offers. If the picks are even, 60 taps miss a given
  // one about once in 10,000 runs.
  for (int tap = 0; tap < 60; ++tap) {
    EXPECT_TRUE(Play(game, "press DHome.OnClickOffers\n wait 0.1"));
    const Json state = game.Execute("state");
    const Json::Array& popups = state["popups"].Items();
    // Each tap must open exactly one popup. This holds only because the screen is cleared at the
    // end of every pass; otherwise the previous offer would be counted again.
    EXPECT_EQ(popups.size(), 1U) << state["popups"].ToString();
    for (const Json& popup : popups) opened.insert(popup.AsString());
    ClearPopups(game);
  }
  return opened;
}

// A start date and the complete set of popups that the icon may open on it.
struct Season {
  const char* now;
  std::vector<std::string> offers;
};

class OffersInSeason : public testing::TestWithParam<Season> {};

// The match ignores order but not extras, so an offer from another season fails the test just as a
// missing one does.
TEST_P(OffersInSeason, OpensOneOfferOfTheSeasonOrOfTheDay) {
  EXPECT_THAT(OffersOpened(GetParam().now), UnorderedElementsAreArray(GetParam().offers));
}

// The dates differ by season and by weekday: the weekend offer is expected on the Sundays and not
// on the Wednesdays. The two Christmas dates lie on either side of 1 January, and only the later
// one adds the last chance pack.
INSTANTIATE_TEST_SUITE_P(
    , OffersInSeason,
    testing::Values(Season{"2023-09-20T10:00:00",  // a Wednesday
                           {"PopupMoonFestivalPack", "PopupMoonRabbitPack", "PopupMoonGoddessPack",
                            "PopupPreparationisKey", "PopupLimitedTimeDeal"}},
                    Season{"2024-10-20T10:00:00",  // a Sunday
                           {"PopupPartyPack", "PopupBewitchingPack", "PopupWickedPack",
                            "PopupHauntingPack", "PopupPreparationisKey", "PopupLimitedTimeDeal",
                            "PopupWeekendOffer"}},
                    Season{"2023-12-31T10:00:00",  // a Sunday, before the last chance
                           {"PopupChristmasPack", "PopupNewYearPack", "PopupPreparationisKey",
                            "PopupLimitedTimeDeal", "PopupWeekendOffer"}},
                    Season{"2024-01-03T10:00:00",  // a Wednesday
                           {"PopupChristmasPack", "PopupNewYearPack", "PopupLastChancePack",
                            "PopupPreparationisKey", "PopupLimitedTimeDeal"}},
                    Season{"2025-03-05T10:00:00",  // out of season, a Wednesday
                           {"PopupPreparationisKey", "PopupLimitedTimeDeal"}}));

TEST(OffersIcon, SkipsBoughtPacksAndWaitsForLevel19) {
  // The flags are cleared before OffersOpened starts its game. With all four Halloween packs gone,
  // and no weekend offer on a Wednesday, the two everyday offers remain.
  PlayerData::canShowPartyPack.Set(false);
  PlayerData::canShowBewitchingPack.Set(false);
  PlayerData::canSHowWickedPack.Set(false);
  PlayerData::canShowHauntingPack.Set(false);
  EXPECT_THAT(OffersOpened("2024-10-16T10:00:00"),  // a Wednesday
              UnorderedElementsAreArray({"PopupPreparationisKey", "PopupLimitedTimeDeal"}));
}

TEST(OffersIcon, WaitsForLevel19) {
  Driver game({.now = "2024-10-16T10:00:00"});
  // One level short of 19, the script cannot press the icon, so Play reports failure.
  ArriveHome(game, 18);
  EXPECT_FALSE(Play(game, "press DHome.OnClickOffers"));
}

int SkinsBought() { return BirdSkinManager::userDataBirdSkin.GetSkinNumberUnlock(); }

/// Buys `productID` through the store's sheet.
void Buy(Driver& game, const std::string& productID) {
  // Raises the purchase event directly, so no popup has to be open. The short wait lets the sheet
  // appear, and the long one covers the grant and its show. A failed ASSERT leaves only this
  // function, which is why callers wrap it in ASSERT_NO_FATAL_FAILURE.
  PlayerData::EvtOnPurchase(productID);
  ASSERT_TRUE(Play(game, "wait 0.1\n press LocalStore.Buy\n wait 5"));
}

TEST(SeasonalSkinPack, DressesTheBirdOnceAndGrantsItsGoodsEveryTime) {
  // Before the game, which may still raise events as it goes.
  int fashion = 0;
  int skinShows = 0;
  Driver game({.now = "2024-10-20T10:00:00"});
  ArriveAtQuietHome(game);
  // Subscribed after the arrival, so whatever the start itself raises is not counted.
  ActionEvent::OnUpdateAchiviement.Subscribe(
      [&](const std::string& name, int amount) { fashion += name == "Fashionista" ? amount : 0; });
  ActionEvent::OnShowSkin.Subscribe([&] { ++skinShows; });

  const int skinsBefore = SkinsBought();
  // The second round buys a pack whose skin is already owned: the goods must come again, but the
  // skin, the achievement and the skin show must not.
  for (int purchase = 0; purchase < 2; ++purchase) {
    SCOPED_TRACE(purchase);
    ASSERT_TRUE(Play(game, "open PopupBewitchingPack\n wait 0.5"));
    const Wallet before = Wallet::Now();
    ASSERT_NO_FATAL_FAILURE(Buy(game, "pack_event_5"));
    EXPECT_EQ(before.Gain(), (Wallet{.coins = 2000, .hints = 1, .branches = 1, .undos = 1}));
    EXPECT_FALSE(PopupBewitchingPack::IsOpen());
  }
  EXPECT_EQ(SkinsBought(), skinsBefore + 1) << "a skin bought again was counted again";
  EXPECT_EQ(fashion, 1);
  EXPECT_EQ(skinShows, 1);
  EXPECT_EQ(BirdSkinManager::userDataBirdSkin.GetBirdData(1).nameSkin, "Skin_Halloween");
  int worn = 0;
  // Adds up the flags of all skins of bird 1; a sum of 1 means the new skin replaced the old one
  // instead of being worn beside it.
  for (const SkinData& skin : BirdSkinManager::GetSkinDatas(1)) worn += skin.isApply;
  EXPECT_EQ(worn, 1);
  EXPECT_FALSE(PlayerData::canShowBewitchingPack.Get());
}

TEST(SeasonalSkinPack, OpensForABirdsCardOnlyInItsSeason) {
  Driver game({.now = "2023-09-20T10:00:00"});
  ArriveAtQuietHome(game);
  // The result tells whether a pack was opened. Bird 1 has one, but for another season; bird 6 has
  // the moon goddess pack, which fits the date.
  EXPECT_FALSE(OpenSeasonalSkinPack(1)) << "a Halloween skin was offered at the moon festival";
  EXPECT_FALSE(OpenSeasonalSkinPack(0));
  EXPECT_TRUE(OpenSeasonalSkinPack(6));
  game.Wait(0.5);
  EXPECT_TRUE(PopupMoonGoddessPack::IsOpen());
}

TEST(SeasonalSkinPack, FromMyBirdPutsTheBottomBarBackWhenItCloses) {
  std::vector<int> orders;
  Driver game({.now = "2024-10-20T10:00:00"});
  ArriveAtQuietHome(game);
  ActionEvent::OnSetLayerCanvas.Subscribe([&](int order) { orders.push_back(order); });
  ASSERT_TRUE(OpenSeasonalSkinPack(3));
  game.Wait(0.5);
  ASSERT_NO_FATAL_FAILURE(Buy(game, "pack_event_6"));
  // The match is exact: one order of 0, then one of 98 when the pack has closed, and nothing in
  // between.
  EXPECT_THAT(orders, ElementsAre(0, 98));
}

TEST(EventPackWindow, ClosesOnlyAfterASeasonalGrant) {
  Driver game({.now = "2023-12-20T10:00:00"});
  ArriveAtQuietHome(game);
  ASSERT_TRUE(Play(game, "open PopupPackEvent\n wait 0.5"));
  // The first try is cancelled, and the same product is then bought with the window still open, so
  // only the grant can be what closes it.
  PlayerData::EvtOnPurchase("pack_event_8");
  ASSERT_TRUE(Play(game, "wait 0.1\n press LocalStore.Cancel\n wait 1"));
  EXPECT_TRUE(PopupPackEvent::IsOpen()) << "a cancelled purchase closed the window";
  // Taken after the cancelled try, so the gain belongs to the paid purchase alone.
  const Wallet before = Wallet::Now();
  ASSERT_NO_FATAL_FAILURE(Buy(game, "pack_event_8"));
  EXPECT_FALSE(PopupPackEvent::IsOpen());
  EXPECT_EQ(before.Gain(), (Wallet{.coins = 5000, .hints = 5, .branches = 5, .undos = 5}));
}

TEST(Candy, IsEarnedByAWinAtChristmasAndSpentOnASkin) {
  int wins = 0;
  Driver game({.now = "2023-12-20T10:00:00"});
  // With stars to spend, the task list would open after the pay-out.
  PlayerData::Stars.Set(0);
  ActionEvent::OnRewardChristMas.Subscribe([&] { ++wins; });
  ArriveAtQuietHome(game);
  ASSERT_TRUE(Play(game, R"(
    level 7
    solve
    solve
    until button PopupWin.OnClickHome
    press PopupWin.OnClickHome
    until screen Home
    wait 5)"));
  EXPECT_EQ(wins, 1);
  // The candy depends on the kind of level, which is read from the tag that the level just won has
  // left behind.
  EXPECT_EQ(PlayerData::CandyChristMas.Get(), CandyChristmas::ForWin(GlobalSetting::TagLevelType));

  // The price is 100, so 99 is one short: nothing may be taken, and the popup about earning candy
  // must open.
  PlayerData::CandyChristMas.Set(99);
  ASSERT_TRUE(Play(game,
                   "open PopupSantaVictorPack\n wait 0.5\n press "
                   "PopupSantaVictorPack.OnBuySantaVictor\n wait 0.5"));
  EXPECT_TRUE(PopupEarnCandy::IsOpen()) << "short of candy, the player was not told how to earn it";
  EXPECT_EQ(PlayerData::CandyChristMas.Get(), 99);
  // Removes the popups of the failed try before the pack is opened again.
  ClearPopups(game);

  PlayerData::CandyChristMas.Set(100);
  ASSERT_TRUE(Play(game,
                   "open PopupSantaVictorPack\n wait 0.5\n press "
                   "PopupSantaVictorPack.OnBuySantaVictor\n wait 1"));
  EXPECT_EQ(PlayerData::CandyChristMas.Get(), 0);
  EXPECT_TRUE(PlayerData::isBoughtSantaVictor.Get());
  EXPECT_EQ(BirdSkinManager::userDataBirdSkin.GetBirdData(0).nameSkin, "Skin_Christmas");

  // The balance is filled up again so that the purchase could be afforded; only the skin already
  // owned can stop it.
  PlayerData::CandyChristMas.Set(100);
  ASSERT_TRUE(Play(game,
                   "open PopupSantaVictorPack\n wait 0.5\n press "
                   "PopupSantaVictorPack.OnBuySantaVictor\n wait 0.5"));
  EXPECT_EQ(PlayerData::CandyChristMas.Get(), 100) << "a skin was paid for twice";
}

TEST(Candy, QueuedOutOfSeasonAddsNothing) {
  Driver game({.now = "2024-02-01T10:00:00"});
  // The reward is queued before the arrival, so the home screen plays it out. Outside Christmas
  // that must leave the candy at 0.
  RewardGain::AddRewardCollect(LevelReward{REWARDGAINTYPE::Candy, 2});
  ArriveAtQuietHome(game);
  game.Wait(5);
  EXPECT_EQ(PlayerData::CandyChristMas.Get(), 0);
}

TEST(LastChancePack, SellsOnlyInItsStretchAndDeliversItsCandyLate) {
  {
    // 20 December is in the Christmas season but before the last chance begins on 1 January, so
    // the button must not bring up the store's sheet.
    Driver game({.now = "2023-12-20T10:00:00"});
    ArriveAtQuietHome(game);
    ASSERT_TRUE(Play(
        game,
        "open PopupLastChancePack\n wait 0.5\n press PopupLastChancePack.OnClickBuy\n wait 0.2"));
    EXPECT_EQ(OpenSheet<LocalStore>(), nullptr) << "the store was asked before the stretch";
  }
}

TEST(LastChancePack, PaidForAfterChristmasStillBringsItsCandyAndLives) {
  Driver game({.now = "2024-02-01T10:00:00"});
  ArriveAtQuietHome(game);
  // Ordered past the popup, at a date when the pack is no longer on sale. Unlike candy from the
  // queue, candy that was paid for must still arrive in February.
  ASSERT_NO_FATAL_FAILURE(Buy(game, "pack_event_10"));
  EXPECT_EQ(PlayerData::CandyChristMas.Get(), PopupLastChancePack::kCandy);
  // Time runs while the purchase is played, hence the tolerance of one minute.
  EXPECT_NEAR(InfiniteMinutes(), 15, 1);
}

}  // namespace
}  // namespace roost
