/*
 * Draws one gift box and handles its taps: before its day a tap toggles a note of its coins, and
 * later a tap starts the opening clip. When that clip ends, the box hands itself and its amount to
 * WeeklyGiftsAds instead of paying directly. Whether it has been opened is asked of GiftsManager
 * by index, while reaching it is judged by comparing TotalDay with the day passed to Init, so Init
 * has to run before taps make sense.
 */
#include "events/gifts/day_gift_process.h"

#include "data/config/app_config.h"
#include "data/language/game_language.h"
#include "economy/balances/currency_controller.h"
#include "events/gifts/anim_gift_controller.h"
#include "events/gifts/gifts_manager.h"
#include "events/gifts/popup_weekly_gifts.h"
#include "events/gifts/weekly_gifts_ads.h"
#include "framework/action_event.h"
#include "platform/core/format.h"
#include "platform/layout/binder.h"
#include "platform/ui/label.h"

namespace roost {
namespace {

constexpr float kCoinShare = 0.1F;

}  // namespace

ROOST_COMPONENT(DayGiftProcess);

void DayGiftProcess::Bind(Binder& bind) {
  bind.Field("index", index);
  bind.Field("openGift", _openGift);
  bind.Field("closeGift", _closeGift);
  bind.Field("lightVfxObj", _lightVfxObj);
  bind.Field("notiObj", _notiObj);
  bind.Field("dayText", _dayText);
  bind.Field("valueCoin", t_valueCoin);
  bind.Field("animGifts", _animGifts);
  bind.Handler("OpenGift", &DayGiftProcess::OpenGift);
}

// Its state is shown here rather than when the box is made, since only now does it know its day.
void DayGiftProcess::Init(int day) {
  _day = day;
  _dayText->SetText(GameLanguage::Get("txt_day", _day));
  const bool opened = GiftsManager::isOpenGift(index);
  _openGift->SetActive(opened);
  _closeGift->SetActive(!opened);
  _lightVfxObj->SetActive(!opened && IsReached());
  if (!opened && IsReached()) _animGifts->ResetGift(true);
}

bool DayGiftProcess::IsReached() const { return GiftsManager::userProcessGift.TotalDay >= _day; }

// Each day is worth a tenth of the base value: with a base of 100, the box of day 4 holds 100 *
// 0.1 * 4 = 40 coins. The final cast drops any fraction.
int DayGiftProcess::RewardCoin() const {
  const float coins = static_cast<float>(AppConfig::Instance().BASE_COIN_VALUE) * kCoinShare *
                      static_cast<float>(_day);
  return static_cast<int>(coins);
}

void DayGiftProcess::OpenGift() {
  auto* popup = PopupWeeklyGifts::Find();
  if (!popup) return;
  WeeklyGiftsManager& manager = popup->Manager();
  if (!IsReached()) {
    manager.ChangeGiftBoxProcess(this);
    t_valueCoin->SetText(Format("X{0}", RewardCoin()));
    // The flag is read after the manager call, so the toggle starts from whatever state that call
    // leaves.
    return SetNoti(!_isShowNoti);
  }
  // An opened box has paid for this cycle.
  if (GiftsManager::isOpenGift(index) || popup->IsOpeningGift) return;
  // Set before the clip starts, so that another tap during the opening stops at the check above.
  popup->SetOpenGift();
  manager.ChangeGiftBoxProcess(this);
  ActionEvent::OnUpdateAchiviement("Un Box", 1);
  _animGifts->UpdateAnimWeekly(Owned([this] {
    // Asked again when the clip ends, since the box may have been marked open after the tap.
    if (!GiftsManager::isOpenGift(index)) WeeklyGiftsAds::Instance().Show(*this, RewardCoin());
  }));
}

void DayGiftProcess::SetNoti(bool shown) {
  _isShowNoti = shown;
  _notiObj->SetActive(shown);
}

// Unlike ShowOpened, this leaves the glow as it is.
void DayGiftProcess::CloseGift() {
  _openGift->SetActive(false);
  _closeGift->SetActive(true);
  _animGifts->ResetGift(false);
}

void DayGiftProcess::ShowOpened() {
  _openGift->SetActive(true);
  _closeGift->SetActive(false);
  _lightVfxObj->SetActive(false);
}

void DayGiftProcess::ClaimGift() const { CurrencyController::InitCoin(RewardCoin()); }

}  // namespace roost
