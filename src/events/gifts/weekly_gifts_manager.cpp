/*
 * Fills the weekly popup from the records that GiftsManager holds and keeps its countdown text
 * current. Init first settles the box cycle, then dates the boxes, sets the bar and hands each day
 * cell its index. Separately, it tracks the one box whose notice is open, and
 * `_hideNotiGiftProcessButton` is interactable only while there is such a box.
 */
#include "events/gifts/weekly_gifts_manager.h"

#include <cstdlib>

#include "data/language/game_language.h"
#include "events/gifts/day_gift_process.h"
#include "events/gifts/gifts_manager.h"
#include "events/gifts/process_daily_gift.h"
#include "events/gifts/reward_day.h"
#include "platform/core/date_time.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/layout/binder.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"

namespace roost {
namespace {

void ShowParent(Component& text, bool shown) {
  if (Node* parent = text.GetNode().Parent()) parent->SetActive(shown);
}

}  // namespace

ROOST_COMPONENT(WeeklyGiftsManager);

void WeeklyGiftsManager::Bind(Binder& bind) {
  bind.Field("processdailyGift", _processdailyGift);
  bind.Field("totalDayText", _totalDayText);
  bind.Field("giftForTwoDays", _giftForTwoDays);
  bind.Field("giftDays", _giftDays);
  bind.Field("attenText", _attenText);
  bind.Field("hideNotiGiftProcessButton", _hideNotiGiftProcessButton);
  bind.Handler("HideNotiGiftBoxProcess", &WeeklyGiftsManager::HideNotiGiftBoxProcess);
}

int WeeklyGiftsManager::_totalDay() { return GiftsManager::userProcessGift.TotalDay; }
int WeeklyGiftsManager::_dayMaxProcess() { return GiftsManager::userProcessGift.MaxProcess; }
int WeeklyGiftsManager::currentValue() { return GiftsManager::userProcessGift.ValueCurrent; }

void WeeklyGiftsManager::Init() {
  _hideNotiGiftProcessButton->interactable = false;
  // The countdown's parent stays hidden until SetAttenText has written a first text, so no
  // placeholder is seen.
  ShowParent(*_attenText, false);
  ShowProcessDay();
  InitWeeklyGift();
}

void WeeklyGiftsManager::ShowProcessDay() {
  _totalDayText->SetText(Format("{0}", _totalDay()));
  // A cycle that has run past its maximum restarts here, before the boxes and the bar read the
  // record. With ValueCurrent set to 1, a bar whose limit is 10 starts at a tenth.
  if (_totalDay() > _dayMaxProcess()) {
    Log::Info("Reset process");
    GiftsManager::ResetProcess();
    GiftsManager::userProcessGift.ValueCurrent = 1;
    GiftsManager::UpdateCountDay();
  }
  UpdateDayBoxText();
  // The new maximum comes from the last box, so the boxes must have received their days first, and
  // `_giftForTwoDays` must list the latest box last.
  if (!_giftForTwoDays.empty()) GiftsManager::UpdateMaxProcess(_giftForTwoDays.back()->Day());
  ShowProcess();
}

void WeeklyGiftsManager::UpdateDayBoxText() {
  const int countDay = GiftsManager::userProcessGift.CountDay;
  for (const Ref<DayGiftProcess>& box : _giftForTwoDays) {
    // Each box lies `kDaysPerBox` times its index after the counted day: from day 3, box 0 gets 3
    // and box 2 gets 3 plus twice that constant. The saturating sum keeps a huge stored count from
    // overflowing.
    box->Init(SaturatingAdd(countDay, UserProcessGiftTwoDay::kDaysPerBox * box->index));
  }
}

void WeeklyGiftsManager::ShowProcess() { _processdailyGift->CalProcess(currentValue()); }

void WeeklyGiftsManager::InitWeeklyGift() {
  // The position in the bound list becomes the cell's day, so reordering the list in the layout
  // changes which day each cell claims.
  for (int day = 0; day < std::ssize(_giftDays); ++day) _giftDays[day]->Init(day);
}

void WeeklyGiftsManager::ShowCountdown() {
  // A repeated call leaves the running loop alone; otherwise several loops would write the same
  // label.
  if (!_countdown.IsRunning()) _countdown = Run(CountDown());
}

Steps WeeklyGiftsManager::CountDown() {
  while (true) {
    // The end is looked up again on every pass, so a changed `nextDay` shows within a second.
    // Without a stored one, the coming midnight is used. Reading the clock each time also keeps
    // delays in the waits from adding up.
    const DateTime next = GiftsManager::nextDay.Find().value_or(DateTime::Today().AddDays(1));
    const TimeSpan left = next - DateTime::Now();
    SetAttenText(std::abs(left.Hours()), std::abs(left.Minutes()), std::abs(left.Seconds()));
    co_await Seconds(1);
  }
}

void WeeklyGiftsManager::SetAttenText(int hour, int minute, int second) {
  // Each part is padded to two digits: 5, 7 and 9 give 05:07:09.
  _attenText->SetText(GameLanguage::Get("txt_attention_day") +
                      Format(" {0:00}:{1:00}:{2:00}", hour, minute, second));
  ShowParent(*_attenText, true);
}

void WeeklyGiftsManager::ChangeGiftBoxProcess(DayGiftProcess* gift) {
  if (_currentGiftProcess) {
    // The same box reported again means that its notice is no longer the open one, so it is
    // forgotten. A different box closes the previous notice first, which leaves one open at a
    // time.
    if (_currentGiftProcess.Get() == gift) {
      _hideNotiGiftProcessButton->interactable = false;
      _currentGiftProcess = {};
      return;
    }
    _currentGiftProcess->SetNoti(false);
  }
  _currentGiftProcess = gift;
  _hideNotiGiftProcessButton->interactable = true;
}

void WeeklyGiftsManager::HideNotiGiftBoxProcess() {
  if (!_currentGiftProcess) return;
  _currentGiftProcess->SetNoti(false);
  _hideNotiGiftProcessButton->interactable = false;
  _currentGiftProcess = {};
}

}  // namespace roost
