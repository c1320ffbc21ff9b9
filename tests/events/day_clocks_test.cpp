/*
 * Checks how daily gifts, ads, the wheel and two counting events start again as the calendar
 * moves, and how a counter icon shows progress and time left. The clock tests set or change stored
 * values, shift the wall clock with SkipDays, then let the rollover run through Launch,
 * AwaitServices or RunStartOfDayChecks. State lives in static managers and Prefs, so the order of
 * change, skip and rollover decides what each expectation sees.
 */
#include "data/language/game_language.h"
#include "events/counters/counter_icon.h"
#include "events/counters/event_save_bird_data_manager.h"
#include "events/counters/event_skin_chest_data_manager.h"
#include "events/counters/lucky_wheel_data_manager.h"
#include "events/daily_service.h"
#include "events/events_fixture.h"
#include "events/gifts/gifts_manager.h"
#include "platform/layout/binder.h"
#include "platform/ui/slider.h"
#include "support/scene.h"

namespace roost {
namespace {

using DayClocks = EventsTest;
using SaveBird = EventSaveBirdDataManager;
using Wheel = LuckyWheelDataManager;

// Can run twice on one day: the second call in EachCycleEndsByItsOwnClock leaves the counts as
// they were, since no end time has gone by.
void RunStartOfDayChecks() {
  DailyService::HandleDailyServiceTime();
  DailyService::HandleEventSaveBirdResetTime();
  DailyService::HandleEventSkinChestResetTime();
}

TEST_F(DayClocks, AnyAbsenceRollsTheGiftsOverOnce) {
  Launch();
  EXPECT_EQ(Prefs::GetString("reset_day"), "3/6/2025 12:00:00 AM");
  GiftsManager::ClaimGiftDay(1);
  GiftsManager::ClaimGiftDayInWeek(0);
  PlayerData::LimitAdsFreeCoins(2);
  EXPECT_FALSE(GiftsManager::CanClaimGiftBox());
  EXPECT_FALSE(GiftsManager::CanClaimGiftWeeklyGift());

  SkipDays(3);
  Launch();
  // Three days away count as one rollover, so the total goes from 1 to 2 and not to 4.
  EXPECT_EQ(GiftsManager::userProcessGift.TotalDay, 2);
  EXPECT_TRUE(GiftsManager::CanClaimGiftBox());
  EXPECT_FALSE(GiftsManager::IsFirstOpenGift());
  EXPECT_EQ(PlayerData::AdsFreeCoins.Get(), PlayerData::MaxAds);

  // The launch above made the first rollover and this loop makes kDays - 1 more. The claim of day
  // 0 lasts until the last of them, when the week wraps and starts unclaimed.
  for (int day = 1; day < UserWeeklyGiftData::kDays; ++day) {
    EXPECT_EQ(GiftsManager::userWeeklyGift.DayNumber, day);
    EXPECT_TRUE(GiftsManager::IsClaimGifDay(0));
    SkipDays(1);
    AwaitServices();
  }
  EXPECT_FALSE(GiftsManager::IsClaimGifDay(0));
}

TEST_F(DayClocks, DamagedGiftRecordsGiveDefaults) {
  Prefs::SetString("reset_day", "soon");
  Prefs::SetString("process_saved", "[");
  Prefs::SetString("gift_day", R"({"WeeklyGiftDatas": {}, "DayNumber": 40})");
  Prefs::SetString("daily_gift", R"({"dataGift": {"0": true}, "GiftNumbers": [9]})");
  Launch();
  EXPECT_EQ(GiftsManager::userProcessGift.TotalDay, 1);
  EXPECT_EQ(GiftsManager::userWeeklyGift.DayNumber, 0);
  EXPECT_FALSE(GiftsManager::IsUnlockAllBox());
  // The single 9 is neither kept nor padded: the whole list falls back to 0, 1, 2, 3.
  EXPECT_THAT(GiftsManager::dailyGiftData.GiftNumbers, testing::ElementsAre(0, 1, 2, 3));
}

TEST_F(DayClocks, EachCycleEndsByItsOwnClock) {
  Launch();
  RunStartOfDayChecks();
  EXPECT_EQ(Prefs::GetString(Const::TIME_RESET_EVENT_SAVE_BIRD), "3/5/2025 11:59:59 PM");
  EXPECT_EQ(Prefs::GetString(Const::TIME_RESET_EVENT_SKIN_CHEST), "3/7/2025 11:59:59 PM");
  ActionEvent::OnUpdateSaveBirdProgress(8);
  SkinChestConst::OnSkinChestItemEarned(3);
  Wheel::UpdateFreeDailyCount(2);
  RunStartOfDayChecks();
  EXPECT_EQ(SaveBird::SaveBirdCurrentAmount.Get(), 8);
  EXPECT_EQ(Wheel::LuckyWheelFreeDailyCount.Get(), 3);

  SaveBird::SaveBirdCount.Set(99);
  SkipDays(1);
  RunStartOfDayChecks();
  EXPECT_EQ(Prefs::GetString(Const::TIME_RESET_EVENT_SAVE_BIRD), "3/7/2025 11:59:59 PM");
  EXPECT_EQ(SaveBird::SaveBirdCurrentAmount.Get(), 0);
  EXPECT_EQ(SaveBird::SaveBirdTargetAmount.Get(), 300);
  EXPECT_EQ(Wheel::LuckyWheelFreeDailyCount.Get(), 5);
  // It is now 6 March: past the bird event's first end, but before the chest's end on the 7th, so
  // the chest amount stays.
  EXPECT_EQ(EventSkinChestDataManager::SkinChestCurrentAmount.Get(), 3);
}

class SampleIcon : public CounterIcon {
  // The shown share leaves out what is pending: (30 - 10) / 50 is 0.4 at first, and 30 / 50 is 0.6
  // once ClearPending has run.
  CounterProgress Progress() const override { return {30, _pending, 50}; }
  DateTime CycleEnd() const override { return DateTime::Now().AddHours(25.5); }
  void ClearPending() override { _pending = 0; }

  int _pending = 10;
};

ROOST_COMPONENT(SampleIcon);

TEST_F(DayClocks, AnIconHoldsAGainBackUntilItArrives) {
  Node& node = BuildLayout(R"(<node><SampleIcon/><progressBar id="progress" value="1"/>
                                <label id="textProgress"/><label id="textTimeUp"/></node>)");
  SampleIcon& icon = *node.Get<SampleIcon>();
  RunFor(0.1);
  EXPECT_FLOAT_EQ(node.FindInChildren<Slider>()->Value(), 0.4F);
  icon.AnimateGain();
  RunFor(0.6);
  icon.Redraw();
  EXPECT_FLOAT_EQ(node.FindInChildren<Slider>()->Value(), 0.6F);
  // 25.5 hours give one day and one hour, with the minutes dropped. Below a day, hours and minutes
  // appear, and a negative span is shown without its sign.
  EXPECT_EQ(icon.GetTimeUp(), "1d01h");
  EXPECT_EQ(TimeLeftText(TimeSpan::FromHours(-5.5)), "05h30m");
  GameLanguage::SetLanguage("DE");
  EXPECT_EQ(TimeLeftText(TimeSpan::FromHours(-5.5)), "05 h 30 min");
  EXPECT_EQ(TimeLeftText(TimeSpan::FromHours(49)), "2 T. 01 h");
}

}  // namespace
}  // namespace roost
