/*
 * Opens the weekly popup and passes claims on to GiftsManager, which saves them before the notice
 * event is raised. The WeeklyGiftsManager from the layout is set up on first activation and shows
 * its countdown once today's gift is taken.
 */
#include "events/gifts/popup_weekly_gifts.h"

#include "events/gifts/gifts_manager.h"
#include "framework/action_event.h"
#include "framework/toasts/booster_number.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/layout/binder.h"
#include "platform/scene/pool.h"

namespace roost {
namespace {

constexpr float kOpeningSeconds = 2;

}  // namespace

ROOST_COMPONENT(PopupWeeklyGifts);

void PopupWeeklyGifts::Bind(Binder& bind) {
  bind.Field("weeklyGiftsManager", _weeklyGiftsManager);
  bind.Field("icons", _icons);
  bind.Field("numberBoosterObj", _numberBoosterObj);
  bind.Handler("ClosePopup", &PopupWeeklyGifts::ClosePopup);
}

void PopupWeeklyGifts::Open() {
  Show(Owned([this] {
    if (GiftsManager::userWeeklyGift.CheckRecivedGiftCurrenDay()) Manager().ShowCountdown();
  }));
}

void PopupWeeklyGifts::OnFirstActive() { Manager().Init(); }

void PopupWeeklyGifts::ClaimGiftDay(int index) {
  GiftsManager::ClaimGiftDayInWeek(index);
  ActionEvent::OnShowNoticeWeeklyGift();
  // The claimed day may be a missed one, so today is asked about separately: on day 4, claiming
  // day 2 starts no countdown while day 4 is unclaimed.
  if (GiftsManager::userWeeklyGift.CheckRecivedGiftCurrenDay()) Manager().ShowCountdown();
}

void PopupWeeklyGifts::OpenProcess(int index) {
  GiftsManager::OpenGiftBox(index);
  ActionEvent::OnShowNoticeWeeklyGift();
}

void PopupWeeklyGifts::SpwamValueText(int value, int index) {
  // These icons leave out coins, so each index is one below its GiftType: a hint is 2 there and 1
  // here.
  if (index < 0 || index >= std::ssize(_icons)) {
    return Log::Error(Format("No booster icon {0} in the weekly gifts", index));
  }
  Pool::Spawn<BoosterNumber>(_numberBoosterObj, GetNode()).SetValue(value, _icons[index]);
}

void PopupWeeklyGifts::SetOpenGift() {
  IsOpeningGift = true;
  // The flag falls by time alone, whether or not the clip has ended.
  After(kOpeningSeconds, [this] { IsOpeningGift = false; });
}

}  // namespace roost
